#pragma once

#include <array>

/// The board's geometry. A position is column + 7 x row, with row 0 nearest the enemy. The 28 cells are followed by
/// four backup rows, out of sight below them, where tiles wait for a cell to empty.
namespace board {

constexpr int kColumns = 7;
constexpr int kRows = 4;
constexpr int kCells = kColumns * kRows;
constexpr int kPositions = 2 * kCells;

/// The shortest run that matches, and the smallest match that is an ultimate.
constexpr int kMatchSize = 3;
constexpr int kUltimateSize = 5;

constexpr int columnOf(int position) {
    return position % kColumns;
}
constexpr int rowOf(int position) {
    return position / kColumns;
}
constexpr bool isCell(int position) {
    return position >= 0 && position < kCells;
}

enum Direction : int { kDown, kUp, kLeft, kRight };

constexpr int kNowhere = -1;
/// No run can start in the last cell, so its index marks a tile that is in no match.
constexpr int kNoMatch = kCells - 1;

/// The next position that way, among the first `limit`; kNowhere past an edge.
constexpr int neighbour(int position, Direction direction, int limit = kCells) {
    if (position < 0) return kNowhere;
    if (direction == kLeft) return columnOf(position) > 0 ? position - 1 : kNowhere;
    if (direction == kRight) return columnOf(position) < kColumns - 1 ? position + 1 : kNowhere;
    const int next = position + (direction == kDown ? kColumns : -kColumns);
    return next >= 0 && next < limit ? next : kNowhere;
}

/// The tile type at each position; kNoType where there is nothing to match.
using Types = std::array<int, kPositions>;
constexpr int kNoType = -1;

}  // namespace board
