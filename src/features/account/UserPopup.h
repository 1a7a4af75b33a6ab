#pragma once

#include "ui/popup/ContentPopup.h"

/// The player's own account: name, level, money, energy and the two energy countdowns, which tick while it is open.
class UserPopup : public ContentPopup {
public:
    static UserPopup* create();
    bool init();

    void updateEnergyTime(float elapsed = 0);
    void onExit() override;

private:
    RefPtr<VLUIView> view_;
};
