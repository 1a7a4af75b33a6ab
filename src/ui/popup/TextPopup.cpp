/*
 * Measures the text first, then sizes the box to it, centres the box and fits the button row to
 * its width.
 */
#include "ui/popup/TextPopup.h"

#include "ui/Build.h"

namespace {
constexpr Size kEmptyBox{276, 106};
constexpr float kTextWidth = 226;
constexpr Point kTextBottom{143, 78};
}  // namespace

TextPopup* TextPopup::create(const std::string& text, bool hasConfirm, bool hasCancel) {
    return make<TextPopup>(text, hasConfirm, hasCancel);
}

bool TextPopup::init(const std::string& text, bool hasConfirm, bool hasCancel) {
    Size box = kEmptyBox;
    if (!text.empty()) {
        Label* label = ui::add(this, ui::paragraph(text, 14, kTextWidth, ui::kBrown), kTextBottom, anchor::kBottom, 1);
        // A label 40 high makes the box 146 high; the text then spans 78 to 118, and the 28 above
        // it stay free whatever its length.
        box.height += label->getHeight();
    }
    background_ = ui::add(this, ui::panel(ui::Panel::kBox), {0, 0}, anchor::kBottomLeft, 0, kBackgroundTag);
    // Needs `background_`, so it comes after the panel is made.
    setBoxSize(box);
    addButtonRow(box.width, hasConfirm, hasCancel);
    return true;
}

void TextPopup::setBoxSize(Size size) {
    background_->setContentSize(size);
    centreBox(size);
}
