#pragma once

#include "ui/popup/TextPopup.h"

/// Ends the day's last diamond stage: shows the bounty, pays it when confirmed, and closes the battle.
class DiamondPopup : public TextPopup {
public:
    static DiamondPopup* create(bool hasConfirm, bool hasCancel);
    bool init(bool hasConfirm, bool hasCancel);
};
