#pragma once

#include <optional>

#include "core/EngineTypes.h"

/// The grid that a base stands on. Cells count along the rows from the bottom left.
namespace base_grid {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;
inline constexpr int kCells = kColumns * kRows;
/// The first cells are the build places.
inline constexpr int kPlaces = 21;
inline constexpr float kPitch = 41;

/// Relative to cell 0.
Point cellPoint(int cell);
/// Lower rows are drawn in front.
constexpr int zOrder(int cell) {
    return kCells - cell;
}
constexpr bool isPlace(int cell) {
    return cell >= 0 && cell < kPlaces;
}

// Where things stand on the screens that show a base outside a battle.

Point towerPosition(int place);
Point groundPosition(int place);
Point castlePosition();
std::optional<int> placeAt(Point point);

}  // namespace base_grid
