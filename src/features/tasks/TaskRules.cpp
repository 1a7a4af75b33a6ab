/*
 * Holds the calculations behind the calendar and the mission list as plain functions without state
 * or user interface; they take values and return values or indexes.
 */
#include "features/tasks/TaskRules.h"

#include <numeric>
#include <utility>

namespace task_rules {

std::vector<std::string> bracketedRewards(std::string_view text) {
    std::vector<std::string> groups;
    size_t from = 0;
    while (from < text.size()) {
        const size_t close = text.find(']', from);
        if (close == std::string_view::npos) break;
        const size_t open = text.rfind('[', close);
        // A group counts only if a character follows its bracket: "[a],[b]," gives a and b.
        if (open != std::string_view::npos && close + 1 < text.size()) {
            groups.emplace_back(text.substr(open + 1, close - open - 1));
        }
        from = close + 2;  // past the separator
    }
    return groups;
}

int attendanceDayToTap(bool todayDone, int signedDays, int cellCount) {
    // With 4 days signed the next cell is index 4, but once today is done it is index 3. Outside
    // the cells the result is -1.
    const int index = todayDone ? signedDays - 1 : signedDays;
    return index >= 0 && index < cellCount ? index : -1;
}

int attendanceRows(int cellCount) {
    constexpr int kColumns = 5;
    // Rounds up: 30 cells need 6 rows, 31 need 7 and none need 0.
    return (cellCount + kColumns - 1) / kColumns;
}

// Sorts indexes, not missions, then splits them: (20, open), (10, done), (5, open) sorts to 2, 1,
// 0 and returns 1, 2, 0.
std::vector<int> missionDisplayOrder(const std::vector<std::pair<int, bool>>& missions) {
    std::vector<int> order(missions.size());
    std::iota(order.begin(), order.end(), 0);
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t j = i + 1; j < order.size(); ++j) {
            if (missions[order[j]].first < missions[order[i]].first) std::swap(order[i], order[j]);
        }
    }
    std::vector<int> shown;
    for (const int index : order) {
        if (missions[index].second) shown.push_back(index);
    }
    for (const int index : order) {
        if (!missions[index].second) shown.push_back(index);
    }
    return shown;
}

}  // namespace task_rules
