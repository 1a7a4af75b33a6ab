/*
 * Turns image names into sprites and composed labels, and puts shader effects on nodes. Image
 * names mostly end up in getSprite, which falls back to a placeholder, so the composing functions
 * use its result without a null check. Labels are assembled from child nodes through addAt and
 * row, and numbers come from the fixed font table. The effects keep no state here: each one sets a
 * node's shader, so the last effect applied is the one that shows.
 */
#include "core/TextureUtils.h"

#include <algorithm>
#include <array>

#include "core/GameTypes.h"
#include "core/util/Utf8.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

namespace {

// Names are cut to this length before the lookup, so two names that differ only further on find
// the same image.
constexpr size_t kMaxNameBytes = 49;
constexpr float kPhoneWidth = 320;

struct NumberFont {
    const char* image;
    Size glyph;
};

/// By NUMBER_TYPE.
constexpr std::array<NumberFont, 7> kNumberFonts = {{
    {"font_normal_number.png", {9, 13}},
    {"damage_font.png", {13, 14}},
    {"crit_font.png", {17, 19}},
    {"healing_font.png", {13, 14}},
    {"font_normal_number_blue.png", {9, 13}},
    {"vip_font.png", {25, 30}},
    {"ui_chinese_num.png", {14, 15}},
}};

// The position is where the child's anchor lands in the parent's coordinates. An anchor or
// position set on the child before is lost.
void addAt(Node* parent, Node* child, Point anchor, Point position) {
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child);
}

// The node name lets other code recognise a failed load, since getSprite gives no null. The
// caption is the name as it was looked up, after the cut.
Sprite* placeholder(std::string_view name) {
    constexpr Size kSize{55, 55};
    Sprite* sprite = Sprite::create();
    sprite->setName(TextureUtils::kMissingImageName);
    sprite->setContentSize(kSize);
    addAt(sprite, LayerColor::create(color::kRed, kSize), anchor::kBottomLeft, {});
    addAt(sprite, Label::create(name, kGameFont, 10), anchor::kCenter, {30, 27});
    return sprite;
}

// A sprite without an image, used as a plain container.
Sprite* emptyLabel() {
    Sprite* label = Sprite::create();
    label->setAnchorPoint(anchor::kBottomLeft);
    return label;
}

/// The parts side by side, in a container as high as the highest.
Sprite* row(std::initializer_list<Node*> parts, float gap) {
    Sprite* label = emptyLabel();
    // The width starts one gap below zero to cancel the gap added before the first part. With a
    // gap of 3 and parts 20 and 9 wide, the parts sit at 0 and 23 and the width ends at 32.
    Size size{-gap, 0};
    for (Node* part : parts) {
        addAt(label, part, anchor::kBottomLeft, {size.width + gap, 0});
        size = {size.width + gap + part->getWidth(), std::max(size.height, part->getHeight())};
    }
    label->setContentSize(size);
    return label;
}

// Negative numbers become 0, because callers turn each character into an image name or a digit
// value, and a minus sign is neither.
std::string digitsOf(int number) {
    return std::to_string(std::max(number, 0));
}

/// A border is opaque or clear, so it is kept with one bit of alpha, in half the memory.
Sprite* borderSprite(const char* pattern) {
    // Only a window exactly 320 wide gets the "iphone" image; any other width gets the "ipad" one.
    const std::string file = formatText(pattern, winSize().width == kPhoneWidth ? "iphone" : "ipad");
    Texture* texture = engine::TextureCache::getInstance()->addImage(file, engine::PixelFormat::kRgb5A1);
    return texture ? Sprite::createWithTexture(texture) : TextureUtils::getSprite(file);
}

// Below the node the walk passes only through sprites. The cast gives null for any other child,
// which ends that branch, so a sprite under a plain node keeps its shader.
void shadeWithSprites(Node* node, Shader* shader) {
    if (!node) return;
    node->setShader(shader);
    for (Node* child : node->getChildren()) shadeWithSprites(dynamic_cast<Sprite*>(child), shader);
}

}  // namespace

Sprite* TextureUtils::getSprite(const std::string& name) {
    // The sprite frame is tried first, so it wins over an image file of the same name.
    const std::string_view image = utf8Prefix(name, kMaxNameBytes);
    if (Sprite* sprite = Sprite::createWithFrameName(image)) return sprite;
    if (Sprite* sprite = Sprite::create(image)) return sprite;
    return placeholder(image);
}

Sprite* TextureUtils::getHalfSizeSprite(const std::string& name) {
    Sprite* left = getSprite(name);
    Sprite* right = getSprite(name);
    left->setNearestSampling(true);
    right->setNearestSampling(true);
    right->setFlippedX(true);

    // The halves overlap in the middle, so that no seam shows.
    Sprite* whole = Sprite::create();
    // With a half 100 wide the whole is 200 wide; the left half covers 1 to 101 and the mirrored
    // one 99 to 199.
    whole->setContentSize({2 * left->getWidth(), left->getHeight()});
    addAt(whole, left, anchor::kBottomLeft, {1, 0});
    addAt(whole, right, anchor::kBottomLeft, {left->getWidth() - 1, 0});
    return whole;
}

Sprite* TextureUtils::fitToContainer(Sprite* sprite, Sprite* container, bool clip, float /*unused*/) {
    if (!sprite || !container) return container;
    const Point centre = container->getContentSize().center();
    sprite->setAnchorPoint(anchor::kCenter);
    sprite->setPosition(centre);
    // If no render target can be made, the call behaves as if `clip` were false.
    auto* target = clip ? engine::RenderTarget::create(container->getContentSize()) : nullptr;
    if (!target) {
        container->addChild(sprite);
        return container;
    }

    // The container is moved to the middle of the target just for painting, then put back, because
    // the caller may have placed it already.
    const Point containerAnchor = container->getAnchorPoint();
    const Point containerPosition = container->getPosition();
    container->setAnchorPoint(anchor::kCenter);
    container->setPosition(centre);
    target->paint(container);
    container->setAnchorPoint(containerAnchor);
    container->setPosition(containerPosition);

    // The container has to be painted first: its shape is then in the target's alpha, and the
    // first factor scales the sprite by it, so nothing of the sprite lands where the container is
    // clear.
    sprite->setBlendFunc({engine::BlendFactor::kDestinationAlpha, engine::BlendFactor::kSourceAlpha});
    target->paint(sprite);
    return target->createSprite();
}

Sprite* TextureUtils::getUIBorderSprite() {
    return borderSprite("ui_border_%s.png");
}

Sprite* TextureUtils::getBattleBorderSprite() {
    return borderSprite("ui_border_battle_%s.png");
}

AtlasLabel* TextureUtils::getNumberLabel(int number, int type, bool colon) {
    // A type outside the table falls back to the normal font instead of indexing past the end.
    const bool known = type >= 0 && type < std::ssize(kNumberFonts);
    const NumberFont& font = kNumberFonts[static_cast<size_t>(known ? type : kNumberNormal)];
    return AtlasLabel::create(formatText(colon ? ":%d" : "%d", number), font.image, font.glyph);
}

Sprite* TextureUtils::getLevelText(int level) {
    return row({getSprite("LV.png"), getNumberLabel(level)}, 3);
}

Sprite* TextureUtils::getAmountText(int amount) {
    return row({getSprite("font_X.png"), getNumberLabel(amount)}, 3);
}

// The needed amount is the first argument but the last number shown: (5, 3) reads "3/5".
Sprite* TextureUtils::getAmountPortion(int needed, int owned) {
    Node* first = getNumberLabel(owned);
    Sprite* label = row({first, getSprite("slash.png"), getNumberLabel(needed)}, 0);
    // Takes the height of the number alone, so a taller slash does not change the layout.
    label->setContentSize({label->getWidth(), first->getHeight()});
    return label;
}

Sprite* TextureUtils::getPureAmountText(int number) {
    constexpr float kDigitPitch = 8;
    Sprite* label = emptyLabel();
    float x = 0;
    for (const char digit : digitsOf(number)) {
        // The pitch is added before use, so 42 puts its digits at 8 and 16.
        addAt(label, getSprite("font_level_%c.png", digit), anchor::kBottomLeft, {x += kDigitPitch, 0});
    }
    return label;
}

Sprite* TextureUtils::getVipLabel(int level) {
    Sprite* label = getSprite("ui_vip_vip_charactor.png");
    Point position{52, 17.5};
    for (const char digit : digitsOf(level)) {
        Node* glyph = getNumberLabel(digit - '0', kNumberVip);
        // Level 12 has its digits at 52 and 68. The step of 16 is less than the 25 wide cell of
        // the VIP font, so neighbouring cells overlap, while the label grows by the full cell.
        addAt(label, glyph, anchor::kLeft, position);
        label->setContentSize({label->getWidth() + glyph->getWidth(), label->getHeight()});
        position.x += 16;
    }
    return label;
}

MenuItem* TextureUtils::getMenuItemWithCaption(const std::string& caption, float fontSize, Color color) {
    Sprite* normal = getSprite("ui_general_tabular0.png");
    Sprite* selected = getSprite("ui_general_tabular1.png");
    const Size size = normal->getContentSize();
    // Both captions are centred by the size of the normal image, whatever the size of the selected
    // one.
    const auto addCaption = [&](Sprite* tab, float raised) {
        Label* label = Label::create(caption, kGameFont, fontSize);
        label->setColor(color);
        addAt(tab, label, anchor::kCenter, size.center() + Point{0, raised});
    };
    addCaption(normal, 5);
    addCaption(selected, 0);

    MenuItem* item = MenuItem::create();
    item->setContentSize(size);
    normal->setAnchorPoint(anchor::kBottomLeft);
    item->addChild(normal, 0, kTabNormalTag);
    // Hung from the top edge, so that images of different heights line up there.
    selected->setAnchorPoint(anchor::kTop);
    selected->setPosition(size.width / 2, size.height);
    selected->setVisible(false);
    item->addChild(selected, 1, kTabSelectedTag);
    return item;
}

// The weights add up to 1, so white stays white; pure red becomes a grey of 0.299.
void TextureUtils::enableGrayscale(Node* node, bool /*skeleton*/) {
    shadeWithSprites(node, Shader::get("return vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);"));
}

void TextureUtils::disableGrayscale(Node* node, bool /*skeleton*/) {
    shadeWithSprites(node, nullptr);
}

void TextureUtils::red2Green(Node* node, bool /*skeleton*/) {
    shadeWithSprites(node, Shader::get("return c.grba;"));
}

// Scaling by alpha keeps clear pixels clear. With 0.2, an opaque channel of 0.5 becomes 0.7 and
// one of 0.9 stops at 1. Children are not touched.
void TextureUtils::enableHighlight(Node* node, float amount, bool /*skeleton*/) {
    if (node) node->setShader(Shader::get(formatText("return vec4(min(c.rgb + %f * c.a, 1.0), c.a);", amount)));
}

void TextureUtils::enableLowlight(Node* node, float amount, float alphaFactor, bool /*skeleton*/) {
    if (!node) return;
    node->setShader(Shader::get(formatText("return vec4(max(c.rgb - %f * c.a, 0.0), c.a * %f);", amount, alphaFactor)));
}
