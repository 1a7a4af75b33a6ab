/*
 * Builds a box of fixed size from a wrapped label and, if asked for, a panel of the same size, and
 * passes later calls on to these two children.
 */
#include "ui/text/TextArea.h"

#include "ui/Build.h"

namespace {
constexpr float kPadding = 5;
}  // namespace

TextArea* TextArea::create(Size size, float fontSize, const std::string& font, Color color, bool withBackground) {
    return construct<TextArea>(size, fontSize, font, color, withBackground);
}

TextArea::TextArea(Size size, float fontSize, const std::string& font, Color color, bool withBackground) {
    Node::setContentSize(size);
    if (withBackground) background_ = ui::add(this, ui::panel(ui::Panel::kAlpha, size), {0, 0}, anchor::kBottomLeft);
    // The text is inset by 5 on either side, so a box 200 wide wraps its lines at 190.
    label_ = ui::add(this, Label::create("", font, fontSize, {size.width - 2 * kPadding, size.height}),
                     {kPadding, size.height - kPadding}, anchor::kTopLeft);
    label_->setColor(color);
}

void TextArea::setString(const std::string& text) {
    label_->setString(text);
}

// Does nothing on an area made without a background.
void TextArea::setBackgroundColor(Color color) {
    if (background_) background_->setColor(color);
}

Action* TextArea::runAction(Action* action) {
    if (background_) background_->runAction(action);
    // The caller gets the label's result, whether or not there is a background.
    return label_->runAction(action);
}
