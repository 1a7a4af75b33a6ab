#pragma once

#include <string>

#include "ui/popup/Dialog.h"

class PageView;
class Reply;

/// What one chest of the daily tasks holds, and the button that claims it ("getdailytaskreward"). The popup stays
/// open until the claim has succeeded.
class BonusPopup : public Dialog {
public:
    /// The chest is numbered 1 (copper) to 3 (gold).
    static BonusPopup* create(const std::string& title, int chest);
    bool init(const std::string& title, int chest);

    /// Enables or disables the claim button.
    void setEnabled(bool enabled);
    /// Claims after a short delay, without closing.
    void onConfirm() override;
    /// Closes the popup, unless a claim is on its way.
    void onCancel();
    void onTouchEnded(Touch* touch) override;
    void onGetBonus(const Reply& reply);

    int getChest() const { return chest_; }

private:
    void claim();

    int chest_ = 0;
    /// From the tap on the claim button to its reply. The popup stays until then, so that the reply finds it.
    bool claiming_ = false;
    RefPtr<Array> rewards_;
    RefPtr<PageView> list_;
};
