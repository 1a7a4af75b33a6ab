#pragma once

#include "ui/popup/ContentPopup.h"

/// The inbox.
class MailContentPopup : public ContentPopup {
public:
    static MailContentPopup* create();
    bool init();
};
