#pragma once

#include <optional>
#include <vector>

#include "battle/board/BoardGrid.h"

/// What matches and which moves there are, on plain tile types.
namespace board {

/// The tile in `cell` goes one step in `direction`.
struct Move {
    int cell = 0;
    Direction direction = kDown;

    int destination() const { return neighbour(cell, direction); }
};

/// The cells of the equal tiles in line with a cell's own, itself included, in ascending order.
std::vector<int> columnRun(const Types& types, int cell);
std::vector<int> rowRun(const Types& types, int cell);
/// The cells of those two runs that are long enough to match, the column's first.
std::vector<int> matchAt(const Types& types, int cell);

/// Whether a tile of this type would make three in line there. Tiles waiting in the backup rows count.
bool completesRun(const Types& types, int position, int type);
/// The candidates that make no run with the tiles above the cell or beside it.
std::vector<int> typesWithoutRun(const Types& types, int cell, std::vector<int> candidates);

/// The cells of the tiles, as they stand before the move, that it joins into an ultimate; empty when it makes none.
std::vector<int> ultimateOf(const Types& types, Move move);
std::optional<Move> findUltimateMove(const Types& types);
/// Any move that makes a run. The search starts at `firstCell` and wraps round.
std::optional<Move> findMove(const Types& types, int firstCell);

}  // namespace board
