#pragma once

#include "ui/popup/ContentPopup.h"

/// The missions.
class MissionContentPopup : public ContentPopup {
public:
    static MissionContentPopup* create();
    bool init();
};
