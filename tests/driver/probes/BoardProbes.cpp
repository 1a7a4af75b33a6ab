// What a player reads off a running battle, of either kind: the tiles, the moves, the enemies and the skills.

#include "battle/ClickBall.h"
#include "battle/TargetUnit.h"
#include "battle/board/Matrix.h"
#include "battle/board/Soldier.h"
#include "battle/enemy/Formation.h"
#include "battle/skills/HeroSkill.h"
#include "tests/driver/Probe.h"
#include "tests/driver/game/Screen.h"
#include "ui/popup/Popup.h"

namespace driver {
namespace {

// Leads from a cell's or unit's position to its middle, where a tap should land.
constexpr Point kHalfCell{Unit::kCellSize / 2, Unit::kCellSize / 2};

Json placeOfCell(const Matrix& matrix, int cell) {
    return place(matrix.convertToWorldSpace(Matrix::getSoldierPosAt(cell) + kHalfCell));
}

// Works in the node's own space, from its own size, so the conversion to world space accounts for
// where its ancestors put it.
Json middleOf(const Node& node) {
    return place(node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2}));
}

/// The largest match of a swap, and the number of tiles in all its matches.
std::pair<size_t, size_t> outcomeOf(board::Types types, board::Move move) {
    // `types` is a copy, so the swap is only tried out and the board stays as it is.
    std::swap(types[move.cell], types[move.destination()]);
    const size_t here = board::matchAt(types, move.cell).size();
    const size_t there = board::matchAt(types, move.destination()).size();
    // With a match of 3 at one end and 4 at the other this gives {4, 7}: the first number decides
    // whether the swap makes an ultimate, the second is the count of tiles.
    return {std::max(here, there), here + there};
}

/// Every swap that the board would take, with what it matches.
Json listSwaps(const Matrix& matrix) {
    const board::Types types = matrix.getFreeTypes();
    const auto isOpen = [&](int cell) { return !matrix.isCellDisabled(cell) && types[cell] != board::kNoType; };
    Json swaps = Json::array();
    for (int cell = 0; cell < board::kCells; ++cell) {
        // Looking only right and down meets each pair of neighbours once; the swap to the left of
        // a cell is the swap to the right of the one before it.
        for (const board::Move move : {board::Move{cell, board::kRight}, board::Move{cell, board::kDown}}) {
            // Both ends must be open. What the swap matches is not a condition here, only part of
            // the entry.
            if (!isOpen(cell) || !isOpen(move.destination())) continue;
            const auto [largest, tiles] = outcomeOf(types, move);
            swaps.push_back({{"from", placeOfCell(matrix, cell)},
                             {"to", placeOfCell(matrix, move.destination())},
                             {"tiles", tiles},
                             {"ultimate", largest >= board::kUltimateSize}});
        }
    }
    return swaps;
}

// Gives null as soon as one cell has no soldier, so a reader gets either all the tiles or no board
// at all. The lists of skills, enemies and balls start empty for the board probe to fill.
Json describeBoard(const Matrix& matrix) {
    Json tiles = Json::array();
    bool settled = true;
    for (int cell = 0; cell < board::kCells; ++cell) {
        const Soldier* soldier = matrix.getSoldierAtIndex(cell);
        if (!soldier) return nullptr;
        Json tile = placeOfCell(matrix, cell);
        tile["type"] = soldier->getType();
        tile["open"] = soldier->isFree() && !matrix.isCellDisabled(cell);
        tiles.push_back(tile);
        // One fake or merely locked soldier on an enabled cell is enough to make the board
        // unsettled; disabled cells have no say.
        if (!matrix.isCellDisabled(cell) && (soldier->isFake() || soldier->isOnlyLocked())) settled = false;
    }
    return {{"tiles", tiles},
            {"swaps", listSwaps(matrix)},
            {"settled", settled},
            {"stopped", matrix.isStopped()},
            {"paused", !matrix.isNodeActive()},
            {"aiming", matrix.isCrosshairEnabled()},
            {"skills", Json::array()},
            {"enemies", Json::array()},
            {"balls", Json::array()}};
}

Json describeSkill(const HeroSkill& skill) {
    Json description = middleOf(skill);
    description["mana"] = skill.getMp();
    description["ready"] = skill.isEnabled() && !skill.isLocked();
    // "aims" is present only for a skill that needs a target, so its absence means that no second
    // tap is called for.
    if (skill.needToSelectTarget()) {
        description["aims"] = skill.targetTypeNeeded() == HeroSkill::kTargetTile ? "tile" : "enemy";
    }
    return description;
}

const Probe kBoard("board", [](const Json&) -> Json {
    const Matrix* matrix = findOnScreen<Matrix>();
    Json state = matrix ? describeBoard(*matrix) : nullptr;
    // Covers both a missing matrix and a board with an empty cell, before the code below adds to
    // the state.
    if (state.is_null()) return state;

    // Goes by what is on stage and does not ask for inView, so a unit or skill outside the window
    // is listed too.
    for (const Sight& sight : lookAtScreen()) {
        if (const auto* skill = dynamic_cast<HeroSkill*>(sight.node)) {
            state["skills"].push_back(describeSkill(*skill));
        } else if (const auto* unit = dynamic_cast<TargetUnit*>(sight.node)) {
            if (!unit->isAlive() || unit->isFakeBoss()) continue;
            // A unit's position is in its parent's space, so the parent converts it.
            Json enemy = place(unit->getParent()->convertToWorldSpace(unit->getPosition() + kHalfCell));
            enemy["boss"] = unit->isBoss();
            state["enemies"].push_back(enemy);
        } else if (const auto* formation = dynamic_cast<Formation*>(sight.node)) {
            // Only ever raises the flag: aiming is true if the matrix or a formation shows its
            // crosshair.
            if (formation->isCrosshairEnabled()) state["aiming"] = true;
        } else if (dynamic_cast<ClickBall*>(sight.node)) {
            state["balls"].push_back(middleOf(*sight.node));
        } else if (dynamic_cast<Popup*>(sight.node)) {
            // Sights come back to front, so with several popups open the front-most one is written
            // last and stays. Without a popup the key is absent.
            state["popup"] = className(*sight.node);
        }
    }
    return state;
});

}  // namespace
}  // namespace driver
