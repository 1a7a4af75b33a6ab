#include "features/tasks/MissionContentPopup.h"

#include "core/Configs.h"

MissionContentPopup* MissionContentPopup::create() {
    return make<MissionContentPopup>();
}

bool MissionContentPopup::init() {
    return ContentPopup::init(Configs::getText("ui_title_mission"));
}
