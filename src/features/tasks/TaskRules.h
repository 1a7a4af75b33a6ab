#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The rules of the daily tasks, the attendance calendar and the missions, apart from their screens.
namespace task_rules {

/// The scores at which the copper, silver and gold chests open.
inline constexpr std::array<int, 3> kChestThresholds{30, 60, 100};

/// The reward strings of a table's "([4,0,500],[5,0,20])". A group counts only when something follows its "]", so
/// that a list without its closing parenthesis loses its last group, as the tables have always been read.
std::vector<std::string> bracketedRewards(std::string_view text);

/// The day cell that can be tapped: the next day to sign, or today's for its VIP double; -1 for none.
int attendanceDayToTap(bool todayDone, int signedDays, int cellCount);
/// Rows of five cells, the last one perhaps short.
int attendanceRows(int cellCount);

/// The display order of missions given as (order, accomplished): an exchange sort by order, then the accomplished
/// ones moved to the front, each group in the order that the sort left.
std::vector<int> missionDisplayOrder(const std::vector<std::pair<int, bool>>& missions);

}  // namespace task_rules
