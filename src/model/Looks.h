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

/// Makes the frames of a sheet available; cheap when they already are.
void loadSheet(const std::string& file);

/// An empty sprite that holds the parts of a picture.
Sprite* canvas(Size size);
/// The middle of a node in its own coordinates, moved by an offset.
Point centerOf(const Node* node, Point offset = {});
/// These add a part with the given anchor, its centre or its bottom left corner at a point.
void addAnchored(Node* parent, Node* part, Point anchor, Point position, int z = 0, int tag = -1);
void addCentered(Node* parent, Node* part, Point position, int z = 0, int tag = -1);
void addFromCorner(Node* parent, Node* part, Point position = {}, int z = 0, int tag = -1);

/// An item's picture in the border of its star, over an optional backing.
Sprite* itemBox(int star, Sprite* picture, Sprite* backing = nullptr);
/// A sprite from the sheet of items, as it is or scaled to fill an item box.
Sprite* itemSprite(const std::string& name);
Sprite* boxSizedSprite(const std::string& name);

}  // namespace looks
