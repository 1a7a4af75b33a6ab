/*
 * Wraps the engine's text field in a node that decides by touch whether the field has the
 * keyboard. init creates the field and registers the touch handler; the other methods pass
 * straight through to the field, so init must have run before any of them is called.
 */
#include "ui/text/VLTextField.h"

#include "engine/widgets/TextField.h"
#include "ui/Build.h"

VLTextField* VLTextField::createWithPlaceHolder(const std::string& placeholder, Size size, HAlign alignment,
                                                const std::string& font, float fontSize) {
    return make<VLTextField>(placeholder, size, alignment, font, fontSize);
}

bool VLTextField::init(const std::string& placeholder, Size size, HAlign alignment, const std::string& font,
                       float fontSize) {
    setContentSize(size);
    setAnchorPoint(anchor::kBottomLeft);
    field_ =
        ui::add(this, TextField::create(placeholder, size, alignment, font, fontSize), {0, 0}, anchor::kBottomLeft);
    field_->setTextColor(color::kBlack);
    listenToTouches({.began = [this](Touch* touch) { return onTouchBegan(touch); }});
    return true;
}

void VLTextField::setString(const std::string& text) {
    field_->setString(text);
}

std::string VLTextField::getString() const {
    return field_->getString();
}

void VLTextField::setTextColor(Color color) {
    field_->setTextColor(color);
}

void VLTextField::setPlaceholderColor(Color color) {
    // The caller's alpha is replaced by 255, so a translucent colour still gives an opaque
    // placeholder.
    field_->setPlaceholderColor(color.withAlpha(255));
}

bool VLTextField::onTouchBegan(Touch* touch) {
    const bool inside = containsWorldPoint(touch->getLocation());
    if (inside) {
        field_->takeFocus();
    } else {
        field_->releaseFocus();
    }
    // A touch outside is reported as not taken, although it has already made the field give up its
    // focus.
    return inside;
}
