#pragma once

#include "ui/popup/Popup.h"

/// The secret merchant's invitation, after a battle.
class SecretShopPopup : public Popup {
public:
    static SecretShopPopup* create();
};
