#include "features/tasks/DailyTaskPopup.h"

#include "core/Configs.h"

DailyTaskPopup* DailyTaskPopup::create() {
    return make<DailyTaskPopup>();
}

bool DailyTaskPopup::init() {
    return ContentPopup::init(Configs::getText("option_daily_task"));
}
