/*
 * Adds confirm and cancel buttons to a popup and delays their handlers until it has closed. A
 * button starts a timed action and the closing together; the action then calls the handler.
 * Handlers hold their targets from the moment they are added, `showNextPopup` releases them, and
 * `retire` drops the handlers themselves.
 */
#include "ui/popup/Dialog.h"

#include "core/Configs.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/buttons/FixedButton.h"
#include "ui/layout/VLUIView.h"

namespace {
constexpr float kButtonSpread = 50;
constexpr int kButtonTouchPriority = -1002;
}  // namespace

void Dialog::addConfirmHandler(Handler handler) {
    confirmHandler_ = std::move(handler);
    confirmHandler_.holdTarget();
}

void Dialog::addCancelHandler(Handler handler) {
    cancelHandler_ = std::move(handler);
    cancelHandler_.holdTarget();
}

void Dialog::setConfirmOption(const std::string& caption) {
    if (confirmButton_) confirmButton_->setOption(caption);
}

void Dialog::setCancelOption(const std::string& caption) {
    if (cancelButton_) cancelButton_->setOption(caption);
}

// The wait starts before the closing, so the handler runs first in the frame in which both end.
void Dialog::onConfirm() {
    runAction(act::after(kCloseSeconds, {this, &Dialog::callConfirmHandler}));
    close();
}

void Dialog::onCancel() {
    runAction(act::after(kCloseSeconds, {this, &Dialog::callCancelHandler}));
    close();
}

void Dialog::callConfirmHandler() {
    // Calls a copy, so the function stays alive even if it clears or replaces `confirmCallback`
    // while it runs.
    if (const auto callback = confirmCallback) callback();
    confirmHandler_();
}

void Dialog::callCancelHandler() {
    cancelHandler_();
}

// Blocks only closing by touch; the cancel button of a titled frame still works after
// `setNoClose`.
void Dialog::onTouchEnded(Touch* touch) {
    if (!noClose_) Popup::onTouchEnded(touch);
}

void Dialog::showNextPopup() {
    // The base call may drop the last reference to this dialog, and the handlers are still needed
    // after it.
    const RefPtr<Dialog> keepAlive = this;
    Popup::showNextPopup();
    // A screen that keeps its dialog would otherwise never die.
    confirmHandler_.releaseTarget();
    cancelHandler_.releaseTarget();
}

void Dialog::retire() {
    Popup::retire();
    confirmCallback = nullptr;
    confirmHandler_ = nullptr;
    cancelHandler_ = nullptr;
}

void Dialog::addButtonRow(float boxWidth, bool hasConfirm, bool hasCancel, float y) {
    Node* row = ui::add(this, ui::group({boxWidth, 16}), {boxWidth / 2 - 5, y});
    // Two buttons stand 50 to either side of the row's origin; a single one stands on it.
    const float spread = hasConfirm && hasCancel ? kButtonSpread : 0;
    if (hasConfirm) {
        FixedButton* button = FixedButton::createSmall(Configs::getText("ui_confirm"), {this, &Dialog::onConfirm});
        button->setTouchPriority(kButtonTouchPriority);
        confirmButton_ = ui::add(row, ui::named(button, "confirm"), {-spread, 0}, 0, 0);
    }
    if (hasCancel) {
        FixedButton* button = FixedButton::createSmall(Configs::getText("ui_cancel"), {this, &Dialog::onCancel});
        button->setTouchPriority(kButtonTouchPriority);
        cancelButton_ = ui::add(row, ui::named(button, "cancel"), {spread, 0}, 1, 1);
    }
}

void Dialog::addTitledFrame(const std::string& title) {
    layout_ = ui::add(this, VLUIView::load("template_info_popup.plist"));
    if (!title.empty()) layout_->setText("title", title);
    // Goes through `onCancel`, so the frame's own close button calls the cancel handler too.
    layout_->addMenuHandlers("cancelBtn", {this, &Dialog::onCancel});
    setAnchorPoint(anchor::kBottomLeft);
    centreBox(kTitledFrameSize);
}
