#pragma once

#include "ui/popup/Popup.h"

class MCSprite;

/// Compares a building with its next level, with the cost and what the player still lacks. Confirming asks the
/// editor to upgrade it, whatever the player lacks.
class TowerUpgradePopup : public Popup {
public:
    static TowerUpgradePopup* create();
    bool init() { return true; }
    /// The building's sprite, whose model is the building.
    void setData(Ref* subject) override;

private:
    void upgrade();

    WeakPtr<MCSprite> sprite_;
};
