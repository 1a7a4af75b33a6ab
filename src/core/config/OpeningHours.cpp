/*
 * Turns a stage row into dates, day rules and hour ranges, and works out from them how long until
 * the chapter opens or closes. Both questions look for a range today through currentOrNextRange,
 * which first asks daysToWait whether today is an open day. Callers check hasEnded beforehand,
 * because the wait for a later day needs at least one range.
 */
#include "core/config/OpeningHours.h"

#include <algorithm>
#include <limits>

#include "core/Record.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/values/Dictionary.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kMostClosedDays = 9999;

int secondOfDay(int64_t time) {
    const std::tm local = Clock::localTime(time);
    return local.tm_hour * kHour + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

OpeningHours::OpeningHours(const Dictionary* row) {
    if (!row) return;
    startTime_ = row->longInteger("starttime");
    endTime_ = row->longInteger("endtime");
    closedDays_ = std::clamp(row->integer("dayinterval"), 0, kMostClosedDays);
    weekdays_ = Record(row->text("weekday")).integers();

    std::string text = row->text("timerange");  // "[9,12],[18,22]"
    std::erase(text, '[');
    const Record hours(text);
    const auto seconds = [&](int field) { return std::clamp(hours.integer(field), 0, 24) * kHour; };
    // The closing brackets are still there, so "12]" has to read as 12. A last hour without a
    // partner is dropped.
    for (int i = 0; hours.has(i + 1); i += 2) ranges_.push_back({seconds(i), seconds(i + 1)});
}

int OpeningHours::secondsUntilOpen(int64_t now) const {
    if (now < startTime_) return static_cast<int>(std::min<int64_t>(startTime_ - now, std::numeric_limits<int>::max()));
    // Inside a range the difference is zero or negative, and the max makes it 0, meaning open.
    if (const Range* range = currentOrNextRange(now)) return std::max(0, range->start - secondOfDay(now));
    // Today's hours may be over on an open day, so at least one day is counted. With one day to
    // wait at 20:00 and a first range from 9:00, this gives 86400 + 32400 - 72000 = 46800 seconds.
    return std::max(1, daysToWait(now)) * kDay + ranges_.front().start - secondOfDay(now);
}

int OpeningHours::secondsUntilClosed(int64_t now) const {
    const Range* range = now < startTime_ ? nullptr : currentOrNextRange(now);
    const int second = secondOfDay(now);
    return range && second >= range->start ? range->end - second : 0;
}

int OpeningHours::daysToWait(int64_t now) const {
    if (closedDays_ == 0) return std::ranges::count(weekdays_, Clock::localTime(now).tm_wday) > 0 ? 0 : 1;
    const int cycle = closedDays_ + 1;
    // With two closed days the cycle is 3, and days 0, 1, 2 and 3 after the start wait 0, 2, 1 and
    // 0. The last modulo turns a full cycle into 0. Days are counted in spans of 24 hours from
    // startTime_, not from midnight.
    return static_cast<int>(cycle - (now - startTime_) / kDay % cycle) % cycle;
}

const OpeningHours::Range* OpeningHours::currentOrNextRange(int64_t now) const {
    if (daysToWait(now) > 0) return nullptr;
    const int second = secondOfDay(now);
    // Takes the first range that has not ended, so the ranges must be listed in ascending order.
    const auto range = std::ranges::find_if(ranges_, [&](const Range& each) { return second < each.end; });
    return range == ranges_.end() ? nullptr : &*range;
}
