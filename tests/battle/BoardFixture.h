#pragma once

#include <string>
#include <vector>

#include "battle/attack/Attack.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "tests/support/ScriptTest.h"
#include "tutorial/Guide.h"

/// A board that needs no battle around it, and records what it would have sent there.
class LoneBoard : public Matrix {
public:
    std::vector<RefPtr<Attack>> attacks;
    std::vector<int> ultimates;
    int mana = 0;

    using Matrix::redrawRuns;

    void update(float) override {
        if (const Array* made = check()) {
            for (Attack* attack : made->items<Attack>()) attacks.emplace_back(attack);
        }
    }

protected:
    Attack* createAttack(Soldier* caster) override { return construct<Attack>(caster); }
    void sendMana(Point, int amount) override { mana += amount; }
    void announceUltimate(int type) override { ultimates.push_back(type); }
};

/// Without a player the team is soldiers 1 to 4.
class BoardFixture : public ScriptTest {
protected:
    ~BoardFixture() override { guide::guiding = false; }

    void openBoard() {
        board_ = stage(construct<LoneBoard>());
        board_->scheduleUpdate();
    }

    /// Opens a board of these soldier types, given row by row from the front.
    void openBoard(const std::string& types) {
        openBoard();
        settle();
        int cell = 0;
        for (const char type : types) {
            if (type != ' ') tile(cell++)->setType(type - '0');
        }
        board_->redrawRuns();
    }

    Soldier* tile(int cell) const { return board_->getSoldierAtIndex(cell); }
    Point centreOf(int cell) const { return Matrix::kOrigin + Matrix::getSoldierPosAt(cell) + Point{20, 20}; }
    void swipe(int from, int to) { drag(centreOf(from), centreOf(to), 1); }

    /// Runs until the board is full and at rest with a move open; false if that takes over a minute.
    bool settle() {
        for (int frame = 0; frame < 3600; ++frame) {
            stepFrames();
            const Matrix::Outlook outlook = board_->detect();
            if (outlook != Matrix::kBusy && outlook != Matrix::kNoMove) return true;
        }
        return false;
    }

    RefPtr<LoneBoard> board_;
};
