#pragma once

#include "ui/popup/ContentPopup.h"

/// The details of the account.
class UserPopup : public ContentPopup {
public:
    static UserPopup* create();
    bool init();
};
