/*
 * Turns one dictionary of a layout template into a node. buildLayoutNode looks the type up in
 * kKinds, lets the builder found there read the keys that are special to its kind, then names the
 * node and applies the keys that kinds share. Some keys mean different things to different kinds:
 * the size of a text is its box and the colour of a button is a number, so applyCommonKeys has to
 * leave those to the builders. Children are left to the caller.
 */
#include "ui/layout/NodeKinds.h"

#include <algorithm>
#include <cmath>

#include "core/Configs.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/render/SpriteBatch.h"
#include "engine/values/Dictionary.h"
#include "ui/Build.h"
#include "ui/buttons/FixedButton.h"
#include "ui/buttons/SimpleButton.h"

namespace {

using Keys = const Dictionary&;

std::string textOfKey(Keys keys, const char* key) {
    const std::string& textKey = keys.text(key);
    // An empty text key gives an empty string without asking Configs.
    return textKey.empty() ? std::string() : Configs::getText(textKey);
}

Color colorOf(Keys keys, const char* key) {
    return Utils::Color3BFromString(keys.text(key));
}

sbColor buttonColorOf(Keys keys) {
    // Any number but sbGreen gives a blue button.
    return keys.integer("color") == sbGreen ? sbGreen : sbBlue;
}

template <class Alignment>
Alignment alignmentOf(Keys keys, const char* key) {
    // Keeps a template's number within 0 to 2: 7 becomes 2 and -1 becomes 0.
    return static_cast<Alignment>(std::clamp(keys.integer(key), 0, 2));
}

Node* buildLabel(Keys keys, const std::string& font, VAlign vertical) {
    const Size box = keys.size("size");
    // The box is cut to whole units, so 120.8 by 30.5 becomes 120 by 30.
    return Label::create(textOfKey(keys, "text"), font, static_cast<float>(keys.integer("fontSize")),
                         {std::trunc(box.width), std::trunc(box.height)}, alignmentOf<HAlign>(keys, "halign"),
                         vertical);
}

Node* buildText(Keys keys) {
    return buildLabel(keys, keys.contains("fontName") ? keys.text("fontName") : ui::kFont,
                      alignmentOf<VAlign>(keys, "valign"));
}

Node* buildSprite(Keys keys) {
    Sprite* sprite = ui::sprite(keys.text("texture"));
    // The key's presence is enough; its value is not read.
    if (keys.contains("alias")) sprite->setNearestSampling(true);
    if (keys.integer("flip") == 1) sprite->setFlippedY(true);
    return sprite;
}

Node* buildMenuItem(Keys keys) {
    if (Sprite* normal = Sprite::createWithFrameName(keys.text("normal"))) {
        return MenuItemSprite::create(normal, Sprite::createWithFrameName(keys.text("selected")));
    }
    // Reached when no sprite could be made from "normal". The text is used as it stands, not
    // looked up through textOfKey.
    if (keys.contains("text")) return MenuItemLabel::createWithText(keys.text("text"));
    return MenuItem::create();
}

template <class Button>
Button* withTextColor(Button* button, Keys keys) {
    if (keys.contains("textColor")) button->setTextColor(colorOf(keys, "textColor"));
    return button;
}

Node* buildSimpleButton(Keys keys) {
    SimpleButton* button = SimpleButton::create(textOfKey(keys, "option"));
    button->setColor(buttonColorOf(keys));
    // Done here because applyCommonKeys skips the size of buttons; setSize resizes the picture and
    // recentres the caption instead of scaling them.
    if (keys.contains("size")) button->setSize(keys.size("size"));
    return withTextColor(button, keys);
}

template <fbSize kKind>
Node* buildFixedButton(Keys keys) {
    auto* button = make<FixedButton>(kKind, textOfKey(keys, "option"), Handler(), nullptr);
    if (kKind == fbSmall) button->setColor(buttonColorOf(keys));
    return withTextColor(button, keys);
}

struct Kind {
    std::string_view type;
    Node* (*build)(Keys keys);
};

// The names are matched exactly, case included. A lambda that makes a subclass of Node spells out
// its return type, since a lambda returning Menu* would not convert to the pointer type of build.
const Kind kKinds[] = {
    {"text", buildText},
    {"html", [](Keys keys) { return buildLabel(keys, keys.text("fontName"), VAlign::kTop); }},
    {"sprite", buildSprite},
    {"halfsprite", [](Keys keys) -> Node* { return ui::halfSprite(keys.text("texture")); }},
    {"scale9", [](Keys keys) { return ui::nineSlice(keys.text("file"), keys.rect("rect"), keys.rect("insets")); }},
    {"layer", [](Keys) -> Node* { return Layer::create(); }},
    {"node", [](Keys) { return Node::create(); }},
    {"menu", [](Keys) -> Node* { return Menu::create(); }},
    {"menuItem", buildMenuItem},
    {"menuItemWithCaption",
     [](Keys keys) -> Node* { return TextureUtils::getMenuItemWithCaption(textOfKey(keys, "caption")); }},
    {"button", buildSimpleButton},
    {"xlargebutton", buildFixedButton<fbXLarge>},
    {"largebutton", buildFixedButton<fbLarge>},
    {"midbutton", buildFixedButton<fbMid>},
    {"smallbutton", buildFixedButton<fbSmall>},
    {"batch", [](Keys keys) -> Node* { return SpriteBatch::create(keys.text("file")); }},
};

// An axis on which the node has no extent keeps its scale.
void stretchTo(Node* node, Size size) {
    if (node->getWidth() != 0) node->setScaleX(size.width / node->getWidth());
    if (node->getHeight() != 0) node->setScaleY(size.height / node->getHeight());
    // Set last, since the ratios above need the old extent: a width of 50 stretched to 100 gives a
    // scale of 2, but measured after this line it would give 1.
    node->setContentSize(size);
}

// The order matters: "size" replaces "scale", and "contentSize" replaces the size that "size" left.
void applyCommonKeys(Node* node, std::string_view type, Keys keys) {
    // Covers "button" and the sized kinds such as "smallbutton".
    const bool isButton = type.find("button") != std::string_view::npos;
    if (keys.contains("anchor")) node->setAnchorPoint(keys.point("anchor"));
    if (keys.contains("position")) node->setPosition(keys.point("position"));
    if (keys.contains("scale")) node->setScale(keys.number("scale"));
    if (keys.contains("size") && type != "text" && !isButton) stretchTo(node, keys.size("size"));
    if (keys.contains("contentSize")) node->setContentSize(keys.size("contentSize"));
    if (keys.contains("color") && !isButton) node->setColor(colorOf(keys, "color"));
    if (keys.contains("visible")) node->setVisible(keys.flag("visible"));
    if (keys.contains("rotation")) node->setRotation(keys.number("rotation"));
}

}  // namespace

Node* buildLayoutNode(const Dictionary& description) {
    const std::string& type = description.text("type");
    const Kind* kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return k.type == type; });
    Node* node = kind == std::end(kKinds) ? nullptr : kind->build(description);
    if (!node) return nullptr;
    // VLUIView files the node under this name, so it has to be set before the node is returned.
    node->setName(description.text("name"));
    applyCommonKeys(node, type, description);
    return node;
}
