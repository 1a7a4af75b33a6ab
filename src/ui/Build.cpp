/*
 * Builds the nodes, texts, pictures and menu items that screens are put together from, mostly by
 * wrapping an engine factory and then setting size, colour or anchor. The text makers all end in
 * paragraph, panel looks up a table row and hands it to nineSlice, and menu items turn a Handler
 * into the engine's callback. What the functions share is constant: the panel table and a few
 * sizes.
 */
#include "ui/Build.h"

#include "core/TextureUtils.h"

namespace ui {
namespace {

// The middle lies inside the source and leaves the borders that do not stretch. In the first row,
// 143 - 9 - 125 leaves 9 on the right, the same as on the left.
struct PanelPicture {
    const char* image;
    Rect source;
    Rect middle;
};

// In the order of Panel.
constexpr PanelPicture kPanels[] = {
    {"ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}},
    {"ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}},
    {"ui_scale9_green_bg.png", {0, 0, 9, 88}, {1, 9, 7, 70}},
    {"ui_scale9_decorate.png", {0, 0, 30, 25}, {6, 6, 18, 13}},
    {"scale9_tip_bg.png", {0, 0, 34, 34}, {8, 10, 18, 16}},
    {"scale9_button_blue.png", {0, 0, 61, 29}, {3, 3, 55, 23}},
    {"scale9_button_green.png", {0, 0, 72, 30}, {3, 3, 66, 24}},
};

constexpr Size kFooterSize{320, 40};
constexpr float kStarRowHeight = 20;

}  // namespace

Point designOrigin() {
    // In a window of 360 × 640 the centre is (180, 320), so the origin is (20, 80). A window
    // smaller than the design area gives negative values.
    return windowCentre() - kDesignSize.center();
}

Point windowCentre() {
    return winSize().center();
}

Node* designArea() {
    return at(group(kDesignSize), designOrigin());
}

Node* group(Size size) {
    Node* node = Node::create();
    node->setContentSize(size);
    return node;
}

Label* label(std::string_view text, float fontSize, Color color) {
    return paragraph(text, fontSize, 0, color);
}

Label* number(int64_t value, float fontSize, Color color) {
    return label(std::to_string(value), fontSize, color);
}

Label* paragraph(std::string_view text, float fontSize, float width, Color color, HAlign alignment) {
    Label* label = Label::create(text, kFont, fontSize, {width, 0}, alignment);
    label->setColor(color);
    return label;
}

Label* outlined(Label* label, Color color, float width) {
    if (label) label->enableOutline(color, width);
    return label;
}

Sprite* sprite(const std::string& name) {
    return TextureUtils::getSprite(name);
}

Rect visiblePart(const Node* picture) {
    const auto* sprite = dynamic_cast<const Sprite*>(picture);
    const SpriteFrame* frame = sprite ? sprite->getFrame() : nullptr;
    // The frame's rectangle counts only while the node still has the frame's size. On a resized
    // picture it would no longer match, so the whole node is taken.
    if (!frame || frame->getSize() != picture->getContentSize()) return {{}, picture->getContentSize()};
    return frame->getPictureRect();
}

Sprite* halfSprite(const std::string& name) {
    return TextureUtils::getHalfSizeSprite(name);
}

LayerColor* shade(Size size, int opacity) {
    return LayerColor::create(color::kBlack.withAlpha(opacity), size);
}

Node* starRow(int stars, float scale, float step) {
    // Three stars 15 apart make a row 45 wide, with stars at 0, 15 and 30. The scale changes
    // neither the spacing nor the height.
    Node* row = group({step * static_cast<float>(stars), kStarRowHeight});
    for (int i = 0; i < stars; ++i) {
        add(row, scaled(sprite("ua_detail_star.png"), scale), {step * static_cast<float>(i), 0}, anchor::kBottomLeft);
    }
    return row;
}

Node* panel(Panel kind, Size size) {
    const PanelPicture& picture = kPanels[static_cast<size_t>(kind)];
    return nineSlice(picture.image, picture.source, picture.middle, size);
}

Node* nineSlice(const std::string& image, Rect source, Rect middle, Size size) {
    Node* node = NineSlice::create(image, source, middle);
    // The plain picture stands in when no nine-slice can be made, so the caller still gets a node
    // to place.
    if (!node) node = sprite(image);
    // Both sides must be above 0; a size with only one side set is ignored altogether.
    if (size.width > 0 && size.height > 0) node->setContentSize(size);
    return node;
}

void addFooter(Node* parent, int z) {
    add(parent, panel(Panel::kGreen, kFooterSize), {0, 0}, anchor::kBottomLeft, z);
    add(parent, halfSprite("ui_general_slabstone-h.png"), {kFooterSize.width / 2, kFooterSize.height}, anchor::kCenter,
        z);
}

engine::MenuCallback menuCallback(Handler handler) {
    return [handler = std::move(handler)](MenuItem* item) { handler(item); };
}

MenuItemSprite* menuItem(const std::string& normal, const std::string& pressed, Handler handler) {
    return MenuItemSprite::create(sprite(normal), sprite(pressed), menuCallback(std::move(handler)));
}

MenuItemSprite* touchVisiblePart(MenuItemSprite* item) {
    if (const Node* normal = item->getNormalImage()) {
        const Rect visible = visiblePart(normal);
        // The visible part is in the picture's coordinates, so the picture's position in the item
        // is added: a picture at (5, 0) with its visible part from (10, 8) gives an area from (15,
        // 8).
        item->setTouchArea(Rect{normal->getPosition() + visible.origin, visible.size});
    }
    return item;
}

MenuItemSprite* imageItem(const std::string& stem, Handler handler) {
    return named(menuItem(stem + "0.png", stem + "1.png", std::move(handler)), stem);
}

void highlightTab(Node* menu, int tag) {
    if (!menu) return;
    for (Node* item : menu->getChildren()) {
        // Items without a highlight child are passed over. A tag that no item has hides every
        // highlight.
        if (Node* highlight = item->getChildByTag(kTabHighlightTag)) highlight->setVisible(item->getTag() == tag);
    }
}

}  // namespace ui
