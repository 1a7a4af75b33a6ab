#pragma once

#include <cstdint>

#include "core/ResultCodes.h"

/// The numbers of the friends screen, apart from any window.
namespace friend_rules {

/// A friend counts as online for this long after last being about.
inline constexpr int64_t kOnlineSeconds = 3600;
/// A request shows when its sender was last about for this long.
inline constexpr int64_t kRecentSeconds = 864000;

/// How many more gifts may be accepted today. Truncates toward zero, and a table without a gift size allows none.
inline int acceptsLeft(int dailyLimit, int received, int perGift) {
    return perGift > 0 ? (dailyLimit - received) / perGift : 0;
}

/// A counter that has just reached its limit may still go once; the server has the last word.
inline bool withinDailyLimit(int counter, int dailyLimit) {
    return counter <= dailyLimit;
}

inline bool isOnline(int64_t now, int64_t activeTime) {
    return now - activeTime <= kOnlineSeconds;
}

inline bool isRecent(int64_t now, int64_t activeTime) {
    return now - activeTime < kRecentSeconds;
}

/// The text of the server's refusal to hand gifts over, alone or all at once; null for any other code.
inline const char* acceptRefusalText(int code) {
    switch (code) {
        case results::kNothingToAccept: return "tip_no_energy_to_accept";
        case results::kAcceptLimitReached: return "tip_accept_energy_times_limit";
        case results::kEnergyFull: return "tip_energy_full";
        default: return nullptr;
    }
}

}  // namespace friend_rules
