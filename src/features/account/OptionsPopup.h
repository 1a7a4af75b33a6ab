#pragma once

#include "ui/popup/ContentPopup.h"

/// The options.
class OptionsPopup : public ContentPopup {
public:
    static OptionsPopup* create();
    bool init();
};
