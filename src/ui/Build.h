#pragma once

#include <string>
#include <string_view>

#include "engine/render/LayerColor.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/Handler.h"
#include "ui/Style.h"

/// One-expression builders for what screens make all the time. None of the makers gives null:
///
///     gold_ = ui::add(this, ui::label(amount, 12, ui::kGold), {40, 12}, anchor::kLeft);
namespace ui {

// Placing. Each returns the node, with its type, and lets a null one pass.

template <class T>
T* at(T* node, Point position) {
    if (node) node->setPosition(position);
    return node;
}
template <class T>
T* at(T* node, Point position, Point anchor) {
    if (node) node->setAnchorPoint(anchor);
    return at(node, position);
}
template <class T>
T* add(Node* parent, T* node, Point position = {}) {
    parent->addChild(at(node, position));
    return node;
}
template <class T>
T* add(Node* parent, T* node, Point position, int z, int tag = Node::kNoTag) {
    if (node && tag != Node::kNoTag) node->setTag(tag);
    parent->addChild(at(node, position), z);
    return node;
}
template <class T>
T* add(Node* parent, T* node, Point position, Point anchor, int z = 0, int tag = Node::kNoTag) {
    return add(parent, at(node, position, anchor), position, z, tag);
}
/// At the middle of the parent's content size.
template <class T>
T* addCentred(Node* parent, T* node, int z = 0, int tag = Node::kNoTag) {
    return add(parent, node, parent->getContentSize().center(), anchor::kCenter, z, tag);
}

template <class T>
T* scaled(T* node, float scale) {
    if (node) node->setScale(scale);
    return node;
}
/// Journeys can tap a node by its name.
template <class T>
T* named(T* node, std::string name) {
    if (node) node->setName(std::move(name));
    return node;
}
template <class T>
T* tagged(T* node, int tag) {
    if (node) node->setTag(tag);
    return node;
}
template <class T>
T* hidden(T* node) {
    if (node) node->setVisible(false);
    return node;
}
/// Scales the node down, never up, so that it is at most this wide.
template <class T>
T* fitWidth(T* node, float width) {
    return node ? scaled(node, node->getWidth() > width ? width / node->getWidth() : 1) : node;
}

// The design area

/// Where the bottom left corner of the 320 × 480 area lies in the window.
Point designOrigin();
Point windowCentre();
/// An empty node of the design size at `designOrigin`.
Node* designArea();
/// An empty node of that size.
Node* group(Size size = {});

// Text. It is shown as it is passed: look keys up with `Configs::getText`.

Label* label(std::string_view text, float fontSize, Color color = color::kWhite);
Label* number(int64_t value, float fontSize, Color color = color::kWhite);
/// Wrapped at a width, and as high as that takes.
Label* paragraph(std::string_view text, float fontSize, float width, Color color = color::kWhite,
                 HAlign alignment = HAlign::kLeft);
Label* outlined(Label* label, Color color = kOutline, float width = 1);

// Pictures

/// A frame or an image file; the red placeholder when there is neither.
Sprite* sprite(const std::string& name);
/// A wide picture from its left half, "NAME-h.png".
Sprite* halfSprite(const std::string& name);
/// The part of a picture that is not clear, in its own points: all of it unless it is a trimmed frame of a sheet.
Rect visiblePart(const Node* picture);
/// A black layer.
LayerColor* shade(Size size, int opacity = 127);
/// "ua_detail_star.png" once per star, from the left, `step` apart. The row is step × stars wide and 20 high.
Node* starRow(int stars, float scale = 0.6f, float step = 15);

/// The shared nine-slice pictures.
enum class Panel {
    kBox,          // "ui_scale9_bg.png": the light box of dialogs, for brown text
    kAlpha,        // "ui_scale9_alpha.png": dark and translucent, for white text
    kGreen,        // "ui_scale9_green_bg.png": the band at the foot of a screen
    kDecorate,     // "ui_scale9_decorate.png": a dark inset with a rim, for inputs and descriptions
    kTip,          // "scale9_tip_bg.png"
    kBlueButton,   // "scale9_button_blue.png"
    kGreenButton,  // "scale9_button_green.png"
};
/// Anchored at its centre. An empty size keeps the picture's own.
Node* panel(Panel kind, Size size = {});
/// Any nine-slice picture; see NineSlice::create.
Node* nineSlice(const std::string& image, Rect source, Rect middle, Size size = {});
/// The foot of a full screen: the green band of 320 × 40 and the slab along its top edge.
void addFooter(Node* parent, int z = 0);

// Menus. A handler is given the tapped item, or its data if it has some.

engine::MenuCallback menuCallback(Handler handler);
MenuItemSprite* menuItem(const std::string& normal, const std::string& pressed, Handler handler);
/// Only the visible part of the item's normal picture takes touches, so that clear margins cover no neighbour.
MenuItemSprite* touchVisiblePart(MenuItemSprite* item);
/// Of the pictures "STEM0.png" and "STEM1.png". The item is named after the stem.
MenuItemSprite* imageItem(const std::string& stem, Handler handler);
/// Writes a caption across the middle of an item that is only a picture.
template <class T>
T* captioned(T* item, std::string_view caption, float fontSize = 12) {
    addCentred(item, fitWidth(outlined(label(caption, fontSize, kCream)), item->getWidth() - 8), 1);
    return item;
}
/// A menu at its parent's origin, so that its items are placed like any other child.
template <class... Items>
Menu* menu(Items*... items) {
    return at(Menu::create(std::vector<MenuItem*>{items...}), {0, 0});
}
/// Shows the highlight of the item with this tag and hides those of the menu's other items.
void highlightTab(Node* menu, int tag);

}  // namespace ui
