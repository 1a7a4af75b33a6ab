// The server's clock.

#include <algorithm>
#include <ctime>

#include "core/Configs.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

int64_t serverClockOffset = 0;

/// Times come from replies; this keeps arithmetic on a garbled one from overflowing.
int64_t plausible(int64_t time) {
    constexpr int64_t kFarFuture = int64_t{1} << 40;
    return std::clamp(time, -kFarFuture, kFarFuture);
}

}  // namespace

void Utils::setSystemTime(int64_t serverTime) {
    serverClockOffset = plausible(serverTime) - Clock::now();
}

int64_t Utils::getSystemTime() {
    return Clock::now() + serverClockOffset;
}

bool Utils::isToday(int64_t time) {
    std::tm midnight = Clock::localTime(getSystemTime());
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;  // Summer time may have changed since midnight.
    return time >= std::mktime(&midnight);
}

std::string Utils::roughHourStr(int64_t time) {
    const int64_t age = Clock::now() - plausible(time);
    if (age < kHour) return Configs::getText("ui_time_within_an_hour");
    if (age < kDay) return Configs::getText("ui_time_hours", age / kHour);
    return Configs::getText("ui_time_days", age / kDay);
}
