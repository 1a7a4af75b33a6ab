#pragma once

#include <functional>
#include <string>

#include "ui/popup/Popup.h"

class FixedButton;

/// A popup with up to two buttons. Each closes the dialog and calls its handler as the dialog disappears; a tap beside
/// them closes it without calling either.
class Dialog : public Popup {
public:
    /// The dialog keeps the handler's target alive until it has closed.
    void addConfirmHandler(Handler handler);
    void addCancelHandler(Handler handler);
    /// These change a button's caption, if the dialog has that button.
    void setConfirmOption(const std::string& caption);
    void setCancelOption(const std::string& caption);
    /// Only a button closes the dialog.
    void setNoClose() { noClose_ = true; }

    virtual void onConfirm();
    void onCancel();
    virtual void callConfirmHandler();
    void callCancelHandler();

    void onTouchEnded(Touch* touch) override;
    void showNextPopup() override;
    void retire() override;

    /// Runs before the confirm handler.
    std::function<void()> confirmCallback;

protected:
    static constexpr float kButtonRowY = 38;

    void addButtonRow(float boxWidth, bool hasConfirm, bool hasCancel, float y = kButtonRowY);
    /// Builds a dialog on "template_info_popup.plist", whose close button cancels. An empty title is not shown.
    void addTitledFrame(const std::string& title);
    static constexpr Size kTitledFrameSize{279, 209};

    RefPtr<FixedButton> confirmButton_;
    RefPtr<FixedButton> cancelButton_;
    bool noClose_ = false;

private:
    Handler confirmHandler_;
    Handler cancelHandler_;
};
