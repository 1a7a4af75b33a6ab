/*
 * Works out daily rewards, clock texts and the opening row of the ladder from the arguments alone,
 * keeping no state.
 */
#include "pvp/hub/ArenaRules.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/values/Dictionary.h"

namespace arena {
namespace {
constexpr int kEntriesAboveOwn = 2;
}

DailyReward rewardFor(const Dictionary* row, int ranking) {
    if (!row) return {};
    // Zero or negative inside the row: with rankcap 4, honorcap 100 and honorinterval 5, rank 6
    // gives -2 and so 90 honour.
    const float below = row->number("rankcap") - static_cast<float>(ranking);
    return {static_cast<int>(row->number("honorcap") + below * row->number("honorinterval")),
            static_cast<int>(row->number("goldcap") + below * row->number("goldinterval"))};
}

std::string minutesAndSeconds(int64_t seconds) {
    return formatText("%02ld:%02ld", static_cast<long>(seconds / 60), static_cast<long>(seconds % 60));
}

std::string hoursMinutesAndSeconds(int64_t seconds) {
    return formatText("%02ld:%02ld:%02ld", static_cast<long>(seconds / 3600), static_cast<long>(seconds % 3600 / 60),
                      static_cast<long>(seconds % 60));
}

int ladderStartIndex(int ownIndex) {
    // Index 7 opens at 5; indexes 0 and 1 open at 0.
    return std::max(ownIndex - kEntriesAboveOwn, 0);
}

}  // namespace arena
