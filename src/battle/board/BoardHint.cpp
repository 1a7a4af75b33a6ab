/*
 * Counts the frames in which a move stays open and, once the wait is over, marks the border that
 * the tile would cross and lights the tiles of an ultimate. While a tip is up, offer only counts;
 * hide clears tip, glow and count together, so the next wait starts from zero.
 */
#include "battle/board/BoardHint.h"

#include <array>

#include "battle/board/BoardArt.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kOrdinaryWait = 3.0;
constexpr double kUltimateWait = 0.3;
constexpr int kTipZ = 100;
/// From a cell's corner to the border that its tile crosses, by direction.
constexpr std::array<Point, 4> kTipOffsets{{{22, 4}, {22, 44}, {0, 24}, {42, 24}}};

int framesIn(double seconds) {
    return static_cast<int>(seconds / Director::getInstance()->getAnimationInterval());
}

}  // namespace

void BoardHint::offer(board::Move move, const std::vector<int>& ultimateCells) {
    // The count is read before it is raised and must exceed the limit: at 1/32 second a frame, 3
    // seconds are 96 frames and the tip comes on the 98th call.
    const int waited = idleFrames_++;
    if (tip_ || waited <= framesIn(ultimateCells.empty() ? kOrdinaryWait : kUltimateWait)) return;

    idleFrames_ = 0;
    for (const int cell : ultimateCells) {
        // Keeps the tile itself, not its cell, so hide can end the glow even after the tile has
        // moved.
        glowing_.emplace_back(matrix_.getSoldierAtIndex(cell))->enableUltiElimination();
    }
    showTip(move);
}

void BoardHint::hide() {
    idleFrames_ = 0;
    if (tip_) tip_->removeFromParent();
    tip_.reset();
    for (Soldier* tile : glowing_) tile->disableUltiElinination();
    glowing_.clear();
}

void BoardHint::showTip(board::Move move) {
    const Point border = Matrix::getSoldierPosAt(move.cell) + kTipOffsets[move.direction];
    tip_ = board::loopingSprite("ub_exchange_tip", anchor::kCenter, border);
    tip_->setScale(0.5f);
    tip_->setRotation(move.direction == board::kDown || move.direction == board::kUp ? 90 : 0);
    tip_->setName("moveHint");
    matrix_.addChild(tip_, kTipZ);
}
