/*
 * Converts between cell numbers and screen points, in both directions, for the screens that show a
 * base outside a battle.
 */
#include "pvp/base/BaseGrid.h"

#include <cmath>

namespace base_grid {
namespace {
// Cell 31 is row 4, column 3: the middle of the top row, above the build places.
constexpr int kCastleCell = 31;
constexpr Point kTouchOrigin{25, 270};
}  // namespace

Point cellPoint(int cell) {
    const int row = cell / kColumns;
    return {static_cast<float>(cell % kColumns) * kPitch, static_cast<float>(row) * kPitch};
}

Point towerPosition(int place) {
    return cellPoint(place) + Point{35, 270};
}

Point groundPosition(int place) {
    return cellPoint(place) + Point{35, 276};
}

Point castlePosition() {
    return cellPoint(kCastleCell) + Point{35, 261};
}

std::optional<int> placeAt(Point point) {
    // Rounding down matters left of the grid: x 20 gives -5 / 41, which floor makes -1, while a
    // bare cast would make it column 0.
    const auto column = static_cast<int>(std::floor((point.x - kTouchOrigin.x) / kPitch));
    const auto row = static_cast<int>(std::floor((point.y - kTouchOrigin.y) / kPitch));
    const int place = row * kColumns + column;
    // The column needs its own test, since column 7 of row 0 would otherwise pass as place 7, the
    // first of the next row.
    if (column < 0 || column >= kColumns || !isPlace(place)) return std::nullopt;
    return place;
}

}  // namespace base_grid
