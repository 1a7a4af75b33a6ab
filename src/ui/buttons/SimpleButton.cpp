/*
 * Draws a text button as a panel picture with a centred caption and calls its handler when a touch
 * that began inside is released inside. The size lives in buttonSize_, which buildBackground
 * reads, so a new picture comes out at the current size. init builds the background and the
 * caption before it calls setSize, which needs both.
 */
#include "ui/buttons/SimpleButton.h"

#include "core/TextureUtils.h"
#include "ui/Build.h"

SimpleButton* SimpleButton::create(const std::string& caption, Size size, Handler handler, Ref* data) {
    return make<SimpleButton>(caption, size, std::move(handler), data);
}

SimpleButton* SimpleButton::create(const std::string& caption, Handler handler, Ref* data) {
    return create(caption, Size(), std::move(handler), data);
}

bool SimpleButton::init(const std::string& caption, Size size, Handler handler, Ref* data) {
    setHandler(std::move(handler), data);
    buttonSize_ = size;
    buildBackground();
    caption_ = ui::add(this, ui::label(caption, 14), {}, 1, 1);
    // Takes the picture's own size into buttonSize_, so that setWidth later keeps the height of
    // the picture even if none was asked for.
    setSize(background_->getContentSize());
    listenToTouches({
        .began = [this](Touch* touch) { return isInside(touch); },
        .ended =
            [this](Touch* touch) {
                // Tested at release, so disabling the button under a held finger stops the call.
                if (enabled_ && isInside(touch)) handler_();
            },
    });
    return true;
}

void SimpleButton::buildBackground() {
    removeChild(background_);
    const ui::Panel picture = buttonColor_ == sbBlue ? ui::Panel::kBlueButton : ui::Panel::kGreenButton;
    background_ = ui::add(this, ui::panel(picture, buttonSize_), {0, 0}, anchor::kBottomLeft, 0, 0);
}

void SimpleButton::setOption(const std::string& caption) {
    caption_->setString(caption);
}

void SimpleButton::setTextColor(Color color) {
    caption_->setColor(color);
}

void SimpleButton::setSize(Size size) {
    buttonSize_ = size;
    setContentSize(size);
    background_->setContentSize(size);
    caption_->setPosition(size.center());
}

void SimpleButton::setColor(sbColor color) {
    // An unchanged colour needs no new picture.
    if (color == buttonColor_) return;
    buttonColor_ = color;
    buildBackground();
}

void SimpleButton::disable() {
    enabled_ = false;
    TextureUtils::enableGrayscale(background_);
}

void SimpleButton::enable() {
    enabled_ = true;
    TextureUtils::disableGrayscale(background_);
}
