#pragma once

#include "core/GameTypes.h"
#include "ui/popup/Popup.h"

/// Says that the roster has no room for another hero or soldier, and offers the ways to make some.
class AltarFullPopup : public Popup {
public:
    /// `kind` is kItemHero or kItemSoldier.
    static AltarFullPopup* create(int kind);
    /// Presents the popup when either roster is full, heroes first, and tells whether it did.
    static bool presentIfFull();
    bool init(int kind);

private:
    void showSacrifice();
    void showSell();
    void showExpand();
    void closeHandler();

    bool forHeroes_ = true;
    bool opensAltar_ = false;
};
