#pragma once

#include "ui/popup/Popup.h"

/// The information and combat values of one building; for the castle also what its defence team adds.
class TowerDetailPopup : public Popup {
public:
    static TowerDetailPopup* create();
    bool init() { return true; }
    /// A TowerModel or a CastleModel.
    void setData(Ref* subject) override;
};
