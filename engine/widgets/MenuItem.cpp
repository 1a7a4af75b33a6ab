#include "engine/widgets/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kMenuFontSize = 32;
constexpr Color kDisabledTextColor{126, 126, 126};
constexpr float kPressedZoom = 1.2f;
constexpr float kZoomSeconds = 0.1f;
constexpr int kZoomActionTag = -2;

/// Puts `content` in the item's bottom left corner, in place of what `slot` held.
void replaceContent(Node& item, RefPtr<Node>& slot, Node* content) {
    if (slot == content) return;
    item.removeChild(slot);
    slot = content;
    if (!content) return;
    content->setAnchorPoint(anchor::kBottomLeft);
    if (content->getParent() != &item) item.addChild(content);
}

}  // namespace

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint(anchor::kCenter);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

bool MenuItem::isTouchedAt(Point world) const {
    return touchArea_ ? touchArea_->contains(convertToNodeSpace(world)) : containsWorldPoint(world);
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may replace itself or drop the item.
    const RefPtr<MenuItem> self = this;
    const MenuCallback callback = callback_;
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
}

void MenuItemSprite::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setOpacity(opacity);
    }
}

void MenuItemSprite::setColor(Color color) {
    MenuItem::setColor(color);
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setColor(color);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    replaceContent(*this, slot, image);
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    Node* current = normalImage_;
    if (isEnabled() && isSelected() && selectedImage_) current = selectedImage_;
    if (!isEnabled() && disabledImage_) current = disabledImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == current);
    }
}

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    return make<MenuItemLabel>(label, std::move(callback));
}

MenuItemLabel* MenuItemLabel::createWithText(const std::string& text, MenuCallback callback) {
    return create(Label::create(text, "", kMenuFontSize), std::move(callback));
}

bool MenuItemLabel::init(Node* label, MenuCallback callback) {
    setLabel(label);
    setCallback(std::move(callback));
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    replaceContent(*this, label_, label);
    if (label) setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(label_.get())) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::setOpacity(int opacity) {
    MenuItem::setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

void MenuItemLabel::setColor(Color color) {
    MenuItem::setColor(color);
    enabledColor_ = color;
    if (label_ && isEnabled()) label_->setColor(color);
}

void MenuItemLabel::setEnabled(bool enabled) {
    if (label_ && enabled != isEnabled()) {
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : kDisabledTextColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::selected() {
    if (!isSelected() && !getActionByTag(kZoomActionTag)) restingScale_ = getScale();
    MenuItem::selected();
    zoomTo(restingScale_ * kPressedZoom);
}

void MenuItemLabel::unselected() {
    if (isSelected()) zoomTo(restingScale_);
    MenuItem::unselected();
}

void MenuItemLabel::activate() {
    // At once, because the callback often takes the item off the stage, where the zoom would never finish.
    if (getActionByTag(kZoomActionTag)) {
        stopActionByTag(kZoomActionTag);
        setScale(restingScale_);
    }
    MenuItem::activate();
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomActionTag);
    runAction(act::scaleTo(kZoomSeconds, scale)->setTag(kZoomActionTag));
}

}  // namespace engine
