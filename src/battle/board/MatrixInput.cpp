// The board's touches, swaps, hints and crosshairs.

#include <algorithm>
#include <cmath>

#include "battle/board/BoardArt.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "core/Events.h"
#include "engine/actions/Actions.h"

using namespace board;

namespace {

constexpr float kMinSwipe = 5;
constexpr float kSwapSeconds = 0.15f;
constexpr int kSelectionZ = 100;
constexpr int kCrosshairZ = 111;

Direction directionOf(Point swipe) {
    // Both distances are cut to whole units before they are compared, and a tie counts as
    // vertical: a swipe of (5.9, 5.2) compares 5 with 5 and gives kUp.
    const bool horizontal = std::abs(static_cast<int>(swipe.y)) < std::abs(static_cast<int>(swipe.x));
    if (horizontal) return swipe.x < 0 ? kLeft : kRight;
    return swipe.y < 0 ? kDown : kUp;
}

bool areNeighbours(int first, int second) {
    // The steps across and down must add up to one, which rules out diagonals, the same cell, and
    // the last cell of a row with the first of the next, although their indices differ by one.
    return std::abs(columnOf(first) - columnOf(second)) + std::abs(rowOf(first) - rowOf(second)) == 1;
}

}  // namespace

Soldier* Matrix::getSoldierAtPoint(float x, float y) const {
    // A finger may miss the board by up to one row, and by any distance sideways.
    const float row = kRows - 1 - std::floor(y / Unit::kCellSize);
    // Rows count downwards while y counts upwards, so y = 0 lies in row kRows - 1. The rows -1 and
    // kRows pass here and are clamped to the nearest edge row below. The negated form also turns
    // away a NaN, before the casts to int.
    if (!(row >= -1 && row <= kRows)) return nullptr;
    const float column = std::clamp<float>(std::floor(x / Unit::kCellSize), 0, kColumns - 1);
    const int cell = static_cast<int>(column) + kColumns * std::clamp(static_cast<int>(row), 0, kRows - 1);
    return isCellDisabled(cell) ? nullptr : getSoldierAtIndex(cell);
}

bool Matrix::onTouchBegan(Touch* touch) {
    if (stopped_) return false;
    touchStart_ = convertToNodeSpace(touch->getLocation());
    if (isCrosshairEnabled()) {
        // While crosshairs are up a touch only chooses a target; touchId_ stays as it was and no
        // tile gets selected.
        pickTarget(getSoldierAtPoint(touchStart_.x, touchStart_.y));
        return false;
    }
    touchId_ = touch->getId();
    return true;
}

void Matrix::onTouchEnded(Touch* touch) {
    if (stopped_ || touch->getId() != touchId_) return;
    // The tile is looked up when the finger lifts, from where it went down, so this is whichever
    // tile occupies that cell by then.
    Soldier* tile = getSoldierAtPoint(touchStart_.x, touchStart_.y);
    if (!isInPlay(tile)) return;

    // Read before the selection, because selectSoldier() may already swap the tile with the one
    // selected earlier.
    const int cell = tile->getIndex();
    selectSoldier(tile);
    const Point swipe = convertToNodeSpace(touch->getLocation()) - touchStart_;
    // A swipe is two selections in a row: the touched tile, then its neighbour, which makes
    // selectSoldier() swap them. A shorter movement is a tap and leaves the first tile selected
    // for the next touch.
    if (std::hypot(swipe.x, swipe.y) >= kMinSwipe)
        selectSoldier(getSoldierAtIndex(neighbour(cell, directionOf(swipe))));
}

void Matrix::selectSoldier(Soldier* tile) {
    if (!isInPlay(tile)) return;
    // The earlier selection may have been locked or fired since, so it is tested again. If it no
    // longer counts or is not adjacent, the new tile replaces it.
    if (isInPlay(selected_) && areNeighbours(selected_->getIndex(), tile->getIndex())) {
        swap(selected_, tile);
        clearSelection();
        return;
    }
    selected_ = tile;
    if (!selection_) {
        selection_ = loopingSprite("eb_selected", anchor::kBottomLeft);
        addChild(selection_, kSelectionZ);
    }
    selection_->setPosition(getSoldierPosAt(tile->getIndex()));
}

void Matrix::clearSelection() {
    if (selection_) selection_->removeFromParent();
    selection_.reset();
    selected_.reset();
}

// Returns true whenever the tiles start to move, even if they only bounce back; false means that
// nothing was changed.
bool Matrix::swap(Soldier* first, Soldier* second) {
    if (!isInPlay(first) || !isInPlay(second)) return false;
    const int firstCell = first->getIndex();
    const int secondCell = second->getIndex();
    if (isCellDisabled(firstCell) || isCellDisabled(secondCell)) return false;
    astir_ = true;

    first->lock();
    second->lock();
    const float seconds = kSwapSeconds * (1 + slowPercent_ / 100);
    const Types types = getFreeTypes();
    // Each type is tried in the other's cell. Two tiles of one type would leave the board as it
    // was, so they never count as making a run.
    const bool makesRun = !first->isOfType(second->getType()) && (completesRun(types, firstCell, second->getType()) ||
                                                                  completesRun(types, secondCell, first->getType()));
    if (makesRun) {
        // Both tiles leave their cells before either is placed, since each goes to the cell that
        // the other held.
        kickOut(first);
        kickOut(second);
        addSoldierAt(first, secondCell, seconds);
        addSoldierAt(second, firstCell, seconds);
    } else {
        first->moveTo(seconds, getSoldierPosAt(secondCell));
        second->moveTo(seconds, getSoldierPosAt(firstCell));
        bounceBack(first, seconds);
        bounceBack(second, seconds);
    }
    return true;
}

// The delay runs on the board, because Soldier::stop() ends all actions of the tile when its walk
// is over. The captured RefPtr keeps the tile alive until then.
void Matrix::bounceBack(Soldier* tile, float afterSeconds) {
    // It never left its cell or its runs.
    runAction(act::after(afterSeconds, [this, held = RefPtr<Soldier>(tile), cell = tile->getIndex()] {
        walkTo(held, cell, kSwapSeconds);
    }));
}

// Hints

Matrix::Outlook Matrix::detect() {
    const Types types = getFreeTypes();
    const auto cellsEnd = types.begin() + kCells;
    // A cell without a type means the board is still changing, and a move found now could be
    // outdated at once. Only the first kCells entries are searched, as the backup rows follow
    // them.
    if (!removals_.empty() || std::find(types.begin(), cellsEnd, kNoType) != cellsEnd) return kBusy;

    const std::optional<Move> ultimate = findUltimateMove(types);
    // An ordinary move is looked for only when there is no ultimate one.
    const std::optional<Move> move = ultimate ? ultimate : findMove(types, hintedMove_.cell);
    if (!move) return kNoMove;
    hintedMove_ = *move;
    if (ultimate) astir_ = true;
    return ultimate ? kUltimateMove : kOrdinaryMove;
}

void Matrix::updateHint(Outlook outlook) {
    if (outlook == kBusy || outlook == kNoMove) {
        hint_.hide();
    } else if (outlook == kUltimateMove && !isFirstLesson()) {
        hint_.offer(hintedMove_, ultimateOf(getFreeTypes(), hintedMove_));
    } else {
        hint_.offer(hintedMove_, {});
    }
}

// Crosshairs

void Matrix::enableCrosshairs() {
    if (isCrosshairEnabled()) return;
    for (Soldier* tile : soldiers_) {
        tile->addChild(crosshairs_.emplace_back(loopingSprite("eb_greencrosshair", anchor::kBottomLeft, {3, 0})),
                       kCrosshairZ);
    }
}

void Matrix::disableCrosshairs() {
    for (Sprite* crosshair : crosshairs_) crosshair->removeFromParent();
    crosshairs_.clear();
}

void Matrix::pickTarget(Soldier* tile) {
    if (tile && !tile->isFake()) {
        // The event goes out before the crosshairs are removed, and they are removed whichever
        // event it was.
        dispatch(events::kDemonSelected, tile);
    } else {
        dispatch(events::kHeroSkillCanceled);
    }
    disableCrosshairs();
}
