#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"

/// The sums and texts of the arena lists, without a screen.
namespace arena {

struct DailyReward {
    int honor = 0;
    int gold = 0;
};
/// From a "pvp_rank_reward" row: the caps, less one interval for each place below the row's best rank. The sums are
/// those of single precision, cut toward zero. Nothing without a row.
DailyReward rewardFor(const Dictionary* row, int ranking);

/// "mm:ss", the minutes running past 59.
std::string minutesAndSeconds(int64_t seconds);
/// "hh:mm:ss".
std::string hoursMinutesAndSeconds(int64_t seconds);

/// The ladder opens with the player's own entry third from the top.
int ladderStartIndex(int ownIndex);

}  // namespace arena
