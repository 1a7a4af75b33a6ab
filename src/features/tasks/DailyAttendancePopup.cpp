#include "features/tasks/DailyAttendancePopup.h"

DailyAttendancePopup* DailyAttendancePopup::create(const std::string& title) {
    return make<DailyAttendancePopup>(title);
}
