#pragma once

#include "ui/popup/Popup.h"

/// The secret merchant's invitation after a campaign battle: one of his lines, and the way to his page of the shop.
class SecretShopPopup : public Popup {
public:
    static SecretShopPopup* create();
    bool init();

    void onConfirmBtnClicked();
    /// The home scene opens the shop on the merchant's page.
    void goToSecretShop();
};
