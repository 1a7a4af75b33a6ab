#include "engine/widgets/MessageBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/platform/TextInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

struct PlateStyle {
    Color top;
    Color bottom;
    Color border;
    float radius;
};

constexpr PlateStyle kCard{{255, 250, 235}, {245, 226, 188}, {150, 98, 44}, 12};
constexpr PlateStyle kButton{{255, 196, 72}, {238, 132, 24}, {150, 76, 10}, 9};
constexpr PlateStyle kPressedButton{{214, 116, 18}, {238, 160, 48}, {150, 76, 10}, 9};
constexpr Color kShade{8, 10, 24, 160};
constexpr Color kInk{74, 46, 24};

constexpr float kCardWidth = 244;
constexpr float kMargin = 18;
constexpr float kBorderWidth = 1.5F;
constexpr float kMaxTextHeight = 280;
constexpr Size kButtonSize{96, 32};
constexpr float kOpenSeconds = 0.18F;

Color mix(Color from, Color to, float share) {
    const auto channel = [share](int a, int b) { return a + static_cast<int>(static_cast<float>(b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

/// How far a point lies inside a rounded rectangle; negative outside.
float depthInside(Point point, Size size, float radius) {
    const Point fromCorner{std::abs(point.x - size.width / 2) - (size.width / 2 - radius),
                           std::abs(point.y - size.height / 2) - (size.height / 2 - radius)};
    return radius - Point{std::max(fromCorner.x, 0.0F), std::max(fromCorner.y, 0.0F)}.length();
}

/// A rounded, bordered rectangle with a gradient.
Sprite* createPlate(Size size, const PlateStyle& style) {
    const float density = Director::getInstance()->getContentScaleFactor();
    const Size pixels{std::round(size.width * density), std::round(size.height * density)};
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    for (int y = 0; y < image.getHeight(); ++y) {
        const Color fill = mix(style.top, style.bottom, static_cast<float>(y) / pixels.height);
        for (int x = 0; x < image.getWidth(); ++x) {
            const float depth = depthInside({x + 0.5, y + 0.5}, pixels, style.radius * density) + 0.5F;
            const Color color = mix(style.border, fill, std::clamp(depth - kBorderWidth * density, 0.0F, 1.0F));
            image.at(x, y) = color.withAlpha(static_cast<int>(255 * std::clamp(depth, 0.0F, 1.0F)));
        }
    }
    return Sprite::createWithTexture(Texture::createFromImage(std::move(image)));
}

Label* createParagraph(const std::string& text, float fontSize) {
    Label* label = Label::create(text, "", fontSize, {kCardWidth - 2 * kMargin, 0}, HAlign::kCenter);
    label->setColor(kInk);
    label->setAnchorPoint(anchor::kBottom);
    if (label->getHeight() > kMaxTextHeight) label->setScale(kMaxTextHeight / label->getHeight());
    return label;
}

Menu* createButton(MenuCallback onTap) {
    auto* item = MenuItemSprite::create(createPlate(kButtonSize, kButton), createPlate(kButtonSize, kPressedButton),
                                        std::move(onTap));
    Label* caption = Label::create("OK", "", 15);
    caption->enableOutline(kButton.border);
    caption->setPosition(kButtonSize.center());
    item->addChild(caption, 1);
    return Menu::create(item);
}

/// Stacks the button, the text and the title from the bottom up.
Node* createCard(const std::string& text, const std::string& title, MenuCallback onConfirm) {
    Node* card = Node::create();
    Menu* button = createButton(std::move(onConfirm));
    button->setPosition(kCardWidth / 2, kMargin + kButtonSize.height / 2);
    card->addChild(button);

    float height = kButtonSize.height + 2 * kMargin;
    const auto stack = [&](Label* label) {
        label->setPosition(kCardWidth / 2, height);
        card->addChild(label);
        height += label->getBoundingBox().size.height + kMargin / 2;
    };
    stack(createParagraph(text, 14));
    if (!title.empty()) stack(createParagraph(title, 17));

    card->setContentSize({kCardWidth, std::ceil(height + kMargin)});
    card->setAnchorPoint(anchor::kCenter);
    Sprite* plate = createPlate(card->getContentSize(), kCard);
    plate->setPosition(card->getContentSize().center());
    card->addChild(plate, -1);
    return card;
}

/// Oldest first; all but the first are hidden.
std::vector<MessageBox*> openBoxes() {
    std::vector<MessageBox*> boxes;
    for (Node* child : Director::getInstance()->getOverlay()->getChildren()) {
        if (auto* box = dynamic_cast<MessageBox*>(child)) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

void MessageBox::show(const std::string& text, const std::string& title) {
    const std::vector<MessageBox*> boxes = openBoxes();
    if (std::any_of(boxes.begin(), boxes.end(), [&text](const MessageBox* box) { return box->text_ == text; })) return;

    auto* box = make<MessageBox>(text, title);
    Director::getInstance()->getOverlay()->addChild(box);
    if (boxes.empty()) box->open();
}

MessageBox* MessageBox::getCurrent() {
    const std::vector<MessageBox*> boxes = openBoxes();
    return boxes.empty() ? nullptr : boxes.front();
}

bool MessageBox::init(const std::string& text, const std::string& title) {
    LayerColor::init(kShade);
    text_ = text;
    card_ = createCard(text, title, {this, &MessageBox::dismiss});
    card_->setPosition(getContentSize().center());
    addChild(card_);
    setVisible(false);
    return true;
}

void MessageBox::open() {
    if (TextInput* typing = TextInput::getFocused()) typing->releaseFocus();
    setVisible(true);
    setTouchEnabled(true);
    card_->setScale(0.85F);
    card_->runAction(act::easeBackOut(act::scaleTo(kOpenSeconds, 1)));
}

void MessageBox::dismiss() {
    removeFromParent();
    if (MessageBox* next = getCurrent()) next->open();
}

}  // namespace engine
