#pragma once

#include <vector>

#include "battle/board/MatchRules.h"
#include "core/EngineTypes.h"

class Matrix;
class Soldier;

/// Points out a move when the board has been idle: an ultimate almost at once, any other after a few seconds.
class BoardHint {
public:
    explicit BoardHint(Matrix& matrix) : matrix_(matrix) {}

    /// Counts an idle frame in which this move is open. `ultimateCells` is empty for an ordinary move.
    void offer(board::Move move, const std::vector<int>& ultimateCells);
    /// Takes the hint away and starts the wait afresh.
    void hide();

private:
    void showTip(board::Move move);

    Matrix& matrix_;
    RefPtr<Sprite> tip_;
    std::vector<RefPtr<Soldier>> glowing_;
    int idleFrames_ = 0;
};
