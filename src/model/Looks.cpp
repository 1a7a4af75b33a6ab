/*
 * Builds the small parts of icons and names: colours by star, labels, and item pictures composed
 * on an empty canvas sprite. The adding helpers all end in addAnchored and differ only in the
 * anchor they pass.
 */
#include "model/Looks.h"

#include <algorithm>
#include <array>

#include "core/GameTypes.h"
#include "core/TextureUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"

namespace looks {
namespace {

constexpr Color kGreen{135, 255, 55};
constexpr Color kBlue{28, 210, 255};

using StarColors = std::array<Color, 6>;
// Indexed by star, with a place for star 0. Units share a colour between stars 1 and 2 and between
// 3 and 4, while items have a separate one for each star.
constexpr StarColors kUnitColors{color::kBlack, kGreen, kGreen, kBlue, kBlue, Color{253, 55, 255}};
constexpr StarColors kItemColors{color::kBlack, color::kWhite, kGreen, kBlue, Color{235, 55, 255}, Color{255, 150, 0}};

constexpr float kItemPictureHeight = 50;
constexpr float kItemDrop = -1.65f;

Color colorOf(const StarColors& colors, int star) {
    // Stars outside the table take the nearest end: 7 reads as 5 and -1 as 0.
    return colors[static_cast<size_t>(std::clamp(star, 0, static_cast<int>(colors.size()) - 1))];
}

}  // namespace

Color unitColor(int star) {
    return colorOf(kUnitColors, star);
}

Color itemColor(int star) {
    return colorOf(kItemColors, star);
}

Label* label(const std::string& text, float fontSize, Color color) {
    Label* result = Label::create(text, kGameFont, fontSize);
    result->setColor(color);
    return result;
}

void loadSheet(const std::string& file) {
    engine::SpriteFrameCache::getInstance()->addSheet(file);
}

Sprite* canvas(Size size) {
    Sprite* sprite = Sprite::create();
    sprite->setContentSize(size);
    return sprite;
}

Point centerOf(const Node* node, Point offset) {
    return {node->getWidth() / 2 + offset.x, node->getHeight() / 2 + offset.y};
}

void addAnchored(Node* parent, Node* part, Point anchor, Point position, int z, int tag) {
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    parent->addChild(part, z, tag);
}

void addCentered(Node* parent, Node* part, Point position, int z, int tag) {
    addAnchored(parent, part, anchor::kCenter, position, z, tag);
}

void addFromCorner(Node* parent, Node* part, Point position, int z, int tag) {
    addAnchored(parent, part, anchor::kBottomLeft, position, z, tag);
}

Sprite* itemSprite(const std::string& name) {
    // The sheet must be loaded before one of its frames is asked for by name.
    loadSheet("items.plist");
    return TextureUtils::getSprite(name);
}

Sprite* boxSizedSprite(const std::string& name) {
    Sprite* sprite = itemSprite(name);
    // Scales width and height alike, so a picture 100 high gets 0.5. A height of 0 keeps its
    // scale, which avoids dividing by zero.
    if (sprite->getHeight() > 0) sprite->setScale(kItemPictureHeight / sprite->getHeight());
    return sprite;
}

Sprite* itemBox(int star, Sprite* picture, Sprite* backing) {
    Sprite* border = itemSprite(formatText("item_border_%d.png", star));
    Sprite* box = canvas(border->getContentSize());
    // Picture and border drop by the same amount and stay aligned: in a box of 100 by 100 the
    // middle is (50, 48.35). The parts share one z, so the order of adding puts the border last,
    // over the picture.
    const Point middle = centerOf(box, {0, kItemDrop});
    if (backing) addCentered(box, backing, middle);
    addCentered(box, picture, middle);
    addFromCorner(box, border, {0, kItemDrop});
    return box;
}

}  // namespace looks
