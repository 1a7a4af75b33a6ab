#pragma once

#include <optional>

#include "battle/enemy/Formation.h"

class Castle;
class Reply;
class Tower;
struct Defender;

/// The defender's side of a castle battle: the castle and towers of another player's base on a grid of seven by five
/// cells, the castle on the two top rows with placeholders under the rest of its body. It reports each building that
/// falls and is beaten when the castle falls.
class EnemyBase : public Formation {
public:
    static constexpr int kRows = 5;
    static constexpr int kCellCount = kRows * kColumns;
    /// Where the base stands in the battle field.
    static constexpr Point kOrigin{15, 270};

    /// The base that the reply of "pvpbattlestart" describes; an empty one when the reply is cut short.
    static EnemyBase* create(const Reply& reply);
    static EnemyBase* create(const Defender& defender);
    /// For scripts.
    explicit EnemyBase(Array* reply);
    explicit EnemyBase(const Defender* defender);
    ~EnemyBase() override;

    static Point getTowerPosAt(int cell, int /*unused*/ = -1) { return cellPosition(cell); }
    /// A building that lands on a cell that is taken, under the castle or outside the grid is left out.
    void addTower(int cell, int mid, int level, int gem);
    /// Takes the castle's cell and covers the rest of the two top rows, whatever stood there before.
    void addCastle(Castle* castle);

    /// The frame's step: reports the fallen buildings and wakes the castle. Returns the grid.
    Array* check();
    bool isCompleted() const { return completed_; }
    /// A Tower for each cell, placeholders included.
    Array* getTowerGrid() const { return grid_; }
    /// Scripts may ask; the battle does not count.
    int getTowerNum() const { return 0; }
    int getTowerDefeated() const { return 0; }
    Castle* getCastle() const;

    void clean() override;

private:
    void build(const Defender& defender);

    bool completed_ = false;
};
