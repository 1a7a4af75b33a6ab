#include "engine/widgets/EditBox.h"

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kSideMargin = 6;

}  // namespace

EditBox* EditBox::create(Size size, Node* background) {
    return make<EditBox>(size, background);
}

bool EditBox::init(Size size, Node* background) {
    background_ = background;
    addChild(background_);

    field_ = TextField::create("", size, HAlign::kLeft, "", Label::kDefaultFontSize);
    field_->setWrapping(false);
    field_->setInputMode(InputMode::kSingleLine);
    addChild(field_);

    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
    listenToTouches({.began = [this](Touch* touch) { return onTouchBegan(touch); }});
    return true;
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (background_) {
        background_->setContentSize(size);
        background_->setAnchorPoint(anchor::kBottomLeft);
        background_->setPosition({});
    }
    field_->setContentSize({size.width - 2 * kSideMargin, size.height});
    field_->setPosition(size.center());
}

bool EditBox::onTouchBegan(Touch* touch) {
    const bool inside = isVisibleInTree() && containsWorldPoint(touch->getLocation());
    inside ? field_->takeFocus() : field_->releaseFocus();
    return inside;
}

}  // namespace engine
