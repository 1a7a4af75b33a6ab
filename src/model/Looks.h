#pragma once

#include <string>

#include "core/EngineTypes.h"

/// The pieces from which every record draws its icon and name.
namespace looks {

/// Heroes, soldiers and souls.
Color unitColor(int star);
/// Items, consumables and gear.
Color itemColor(int star);

/// A label in the game's font.
Label* label(const std::string& text, float fontSize, Color color = engine::color::kWhite);

/// An empty sprite that holds the parts of a picture.
Sprite* canvas(Size size);
/// Adds a part with its centre, or with its bottom left corner, at a point.
void addCentered(Node* parent, Node* part, Point position, int z = 0, int tag = -1);
void addFromCorner(Node* parent, Node* part, Point position = {}, int z = 0, int tag = -1);

/// An item's picture in the border of its star, over an optional backing.
Sprite* itemBox(int star, Sprite* picture, Sprite* backing = nullptr);
/// The named sprite, scaled to fill an item box.
Sprite* boxSizedSprite(const std::string& name);

}  // namespace looks
