#include "features/account/UserPopup.h"

#include "core/Configs.h"

UserPopup* UserPopup::create() {
    return make<UserPopup>();
}

bool UserPopup::init() {
    return ContentPopup::init(Configs::getText("ui_title_user"));
}
