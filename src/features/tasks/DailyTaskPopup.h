#pragma once

#include "ui/popup/ContentPopup.h"

/// The daily tasks.
class DailyTaskPopup : public ContentPopup {
public:
    static DailyTaskPopup* create();
    bool init();
};
