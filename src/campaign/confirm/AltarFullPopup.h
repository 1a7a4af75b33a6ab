#pragma once

#include "core/GameTypes.h"
#include "ui/popup/Popup.h"

/// Says that the roster has no room for another hero or soldier, and offers the ways to make some.
class AltarFullPopup : public Popup {
public:
    /// `kind` is kItemHero or kItemSoldier.
    static AltarFullPopup* create(int kind);
    /// Shows the popup as the asker's question when either roster is full, heroes first, and tells whether it did.
    static bool presentIfFull(Node* asker);
    bool init(int kind);

private:
    void showSacrifice();
    void showSell();
    void showExpand();
    void closeHandler();

    bool forHeroes_ = true;
    bool opensAltar_ = false;
};
