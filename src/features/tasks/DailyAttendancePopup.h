#pragma once

#include "ui/popup/ContentPopup.h"

/// The attendance calendar.
class DailyAttendancePopup : public ContentPopup {
public:
    static DailyAttendancePopup* create(const std::string& title);
};
