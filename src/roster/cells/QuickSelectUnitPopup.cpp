/*
 * Edits a mask of chosen stars against a second mask of those on offer. `init` greys out the stars
 * that are not on offer, each tap flips one bit and redraws the ticks, and confirming hands the
 * mask to `confirmHandler` at most once.
 */
#include "roster/cells/QuickSelectUnitPopup.h"

#include "ui/Ui.h"

QuickSelectUnitPopup* QuickSelectUnitPopup::create(int chosenMask, int availableMask) {
    return make<QuickSelectUnitPopup>(chosenMask, availableMask);
}

bool QuickSelectUnitPopup::init(int chosenMask, int availableMask) {
    chosen_ = chosenMask;
    available_ = availableMask;
    layout_ = ui::add(this, VLUIView::load("template_quickselect_popup.plist"));
    setAnchorPoint(anchor::kBottomLeft);
    centreBox(kTitledFrameSize);
    layout_->addMenuHandlers("cancelBtn", {this, &QuickSelectUnitPopup::onCancel});
    layout_->addMenuHandlers("confirmBtn", {this, &QuickSelectUnitPopup::onConfirm});
    layout_->addMenuHandlers("selectBtn", {this, &QuickSelectUnitPopup::onSelectStar});

    for (int star = 1; star <= kHighestStar; ++star) {
        auto* button = dynamic_cast<MenuItem*>(layout_->getNode(formatText("selectStar%d", star)));
        // The shift binds tighter than the `&`. With an available mask of 12, bits 2 and 3 are
        // set, so the buttons for one and four stars are disabled.
        if (!button || (available_ & 1 << star)) continue;
        TextureUtils::enableGrayscale(button);
        button->setEnabled(false);
    }
    updateSelectBtnState();
    return true;
}

PopupManager* QuickSelectUnitPopup::defaultQueue() const {
    return ContentPopupManager::getInstance();
}

void QuickSelectUnitPopup::callConfirmHandler() {
    // A second tap while the popup closes must not apply the mask again.
    if (const auto handler = std::exchange(confirmHandler, nullptr)) handler(chosen_);
}

void QuickSelectUnitPopup::onSelectStar(Node* button) {
    const int star = button->getTag() + 1;
    // Button tags count from 0, so tag 2 means three stars and flips the bit worth 8. A star that
    // is not on offer yields 0 here, which leaves the mask as it was.
    if (star >= 1 && star <= kHighestStar) chosen_ ^= available_ & 1 << star;
    updateSelectBtnState();
}

void QuickSelectUnitPopup::updateSelectBtnState() {
    for (int star = 1; star <= kHighestStar; ++star) {
        layout_->setPartVisible(formatText("selected%d", star), (chosen_ & 1 << star) != 0);
    }
}
