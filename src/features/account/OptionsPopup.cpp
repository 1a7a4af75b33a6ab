#include "features/account/OptionsPopup.h"

#include "core/Configs.h"

OptionsPopup* OptionsPopup::create() {
    return make<OptionsPopup>();
}

bool OptionsPopup::init() {
    return ContentPopup::init(Configs::getText("ui_title_options"));
}
