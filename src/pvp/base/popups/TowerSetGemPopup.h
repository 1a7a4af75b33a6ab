#pragma once

#include "ui/popup/Popup.h"

/// Compares the gem that a gem tower holds with another one, and what the change costs.
class TowerSetGemPopup : public Popup {
public:
    static TowerSetGemPopup* create();
    bool init() { return true; }
    using Popup::setData;
    virtual void setData(int currentGem, int newGem);

private:
    void setGem();

    int newGem_ = 0;
};
