#pragma once

#include "ui/popup/Popup.h"

class Gear;

/// Presents a piece just made from fragments, and leads on to its information, its upgrade or the hero who may wear it.
class GearMergeResultPopup : public Popup {
public:
    static GearMergeResultPopup* create(Gear* gear);
    bool init(Gear* gear);
    ~GearMergeResultPopup() override;

private:
    void onAvatarClicked();
    void onUpgradeBtnClicked();
    void onArmClicked();
    /// Closes, and raises the event once the popup is gone.
    void closeThenDispatch(const char* event);

    RefPtr<Gear> gear_;
};
