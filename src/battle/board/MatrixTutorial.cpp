// The narrow boards of the first battle, which open up in two steps.

#include <cstdlib>

#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"

using namespace board;

namespace {

constexpr int kFirstWidth = 2;
constexpr int kSecondWidth = 5;

bool isOnFirstBoard(int position) {
    const int column = columnOf(position);
    return (column == 3 || column == 4) && rowOf(position % kCells) < kRows - 1;
}

}  // namespace

void Matrix::set2x3() {
    width_ = kFirstWidth;
    team_.startPattern({4, 2, 4, 2, 4, 2});
    for (Soldier* tile : soldiers_) {
        if (isOnFirstBoard(tile->getIndex())) continue;
        setCellDisabled(tile->getIndex(), true);
        tile->block();
        tile->setOpacity(0);
        leaveRuns(tile);
    }
}

void Matrix::switchToFive() {
    if (width_ == kFirstWidth) widen(kSecondWidth, {1, 2, 4, 1, 2, 4, 1, 2, 4});
}

void Matrix::switchToSeven() {
    if (width_ == kSecondWidth) widen(kColumns, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4});
}

// The tiles that were in play are dealt again, and those that were hidden join them.
void Matrix::widen(int width, std::vector<int> pattern) {
    team_.switchPattern(std::move(pattern));
    const auto opens = [width](int position) { return std::abs(columnOf(position) - kColumns / 2) <= width / 2; };
    for (int cell = 0; cell < kCells; ++cell) {
        if (opens(cell)) setCellDisabled(cell, false);
    }
    for (Soldier* tile : getTilesInPlay()) discard(tile);
    for (Soldier* tile : soldiers_) {
        if (tile->isBlocked() && opens(tile->getIndex())) reopen(tile);
    }
    width_ = width;
}
