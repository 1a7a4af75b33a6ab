/*
 * Finds matches and moves on a plain array of tile types, without touching the board. Everything
 * rests on counting equal tiles outward from a position in four directions; a move is judged by
 * swapping two entries in a copy and counting from the destination. Runs, ultimates and the hint's
 * moves are then read from those four counts.
 */
#include "battle/board/MatchRules.h"

#include <algorithm>
#include <utility>

namespace board {
namespace {

/// How many tiles of the type follow one another from `position` on, not counting the position itself.
int countFrom(const Types& types, int position, Direction direction, int type, int limit = kCells) {
    int count = 0;
    // The default limit keeps the backup rows out of the count, since a downward step past cell 27
    // ends it.
    for (int at = neighbour(position, direction, limit); at != kNowhere && types[at] == type;
         at = neighbour(at, direction, limit)) {
        ++count;
    }
    return count;
}

/// The equal tiles on the four sides of a position.
struct Arms {
    int left, right, up, down;

    int row() const { return left + right; }
    int column() const { return up + down; }
    // The position itself is not in the arms, so two equal neighbours in one line make a run of
    // three.
    bool completeRun() const { return std::max(row(), column()) >= kMatchSize - 1; }
};

Arms armsOf(const Types& types, int position, int type, int limit = kCells) {
    // Without this, neighbouring empty positions would count as equal and form a run.
    if (type == kNoType) return {};
    return {countFrom(types, position, kLeft, type, limit), countFrom(types, position, kRight, type, limit),
            countFrom(types, position, kUp, type, limit), countFrom(types, position, kDown, type, limit)};
}

std::vector<int> line(int cell, int before, int after, int step) {
    std::vector<int> cells;
    // For cell 10 with one before, two after and a step of 7, this gives 3, 10, 17 and 24.
    for (int offset = -before; offset <= after; ++offset) cells.push_back(cell + offset * step);
    return cells;
}

Types afterMove(Types types, Move move) {
    // The destination must exist, as -1 is no valid index; armsAfter checks that first. The array
    // is a copy, so the caller's types stay as they were.
    std::swap(types[move.cell], types[move.destination()]);
    return types;
}

/// The arms that the moved tile finds at its destination; none when the move is impossible.
Arms armsAfter(const Types& types, Move move) {
    if (move.destination() == kNowhere || types[move.destination()] == kNoType) return {};
    return armsOf(afterMove(types, move), move.destination(), types[move.cell]);
}

bool makesUltimate(const Arms& arms) {
    const bool crossing = arms.row() >= kMatchSize - 1 && arms.column() >= kMatchSize - 1;
    // Five in a row count, and so does a row and a column of three that cross, also five tiles.
    // Five in a column alone do not.
    return crossing || arms.row() >= kUltimateSize - 1;
}

}  // namespace

std::vector<int> columnRun(const Types& types, int cell) {
    const Arms arms = armsOf(types, cell, types[cell]);
    return line(cell, arms.up, arms.down, kColumns);
}

std::vector<int> rowRun(const Types& types, int cell) {
    const Arms arms = armsOf(types, cell, types[cell]);
    return line(cell, arms.left, arms.right, 1);
}

std::vector<int> matchAt(const Types& types, int cell) {
    std::vector<int> match;
    for (const std::vector<int>& run : {columnRun(types, cell), rowRun(types, cell)}) {
        if (std::ssize(run) < kMatchSize) continue;
        // The cell lies in both runs. When the column has already added it, the row leaves it out,
        // so a crossing match lists it once.
        const bool hasCell = !match.empty();
        for (const int member : run) {
            if (member != cell || !hasCell) match.push_back(member);
        }
    }
    return match;
}

bool completesRun(const Types& types, int position, int type) {
    // The type is given, not read from the position, so this can ask about a tile that is not
    // there yet. The backup rows count too.
    return armsOf(types, position, type, kPositions).completeRun();
}

std::vector<int> typesWithoutRun(const Types& types, int cell, std::vector<int> candidates) {
    std::erase_if(candidates, [&](int type) {
        Arms arms = armsOf(types, cell, type);
        // Tiles below are ignored, so a candidate that would complete a run only through them is
        // kept.
        arms.down = 0;
        return arms.completeRun();
    });
    return candidates;
}

std::vector<int> ultimateOf(const Types& types, Move move) {
    const Arms arms = armsAfter(types, move);
    if (!makesUltimate(arms)) return {};

    const int destination = move.destination();
    std::vector<int> cells = line(destination, arms.left, arms.right, 1);
    for (const int cell : line(destination, arms.up, arms.down, kColumns)) {
        if (cell != destination) cells.push_back(cell);
    }
    // The runs were found after the swap, but the caller needs the cells where the tiles stand
    // now. Moving cell 3 down to 10 to complete 8 to 12 gives 8, 9, 3, 11 and 12.
    for (int& cell : cells) cell = cell == destination ? move.cell : cell == move.cell ? destination : cell;
    return cells;
}

std::optional<Move> findUltimateMove(const Types& types) {
    for (int cell = 0; cell < kCells; ++cell) {
        // The first hit wins, so this order decides between several ultimates from one cell.
        for (const Direction direction : {kRight, kLeft, kDown, kUp}) {
            if (makesUltimate(armsAfter(types, {cell, direction}))) return Move{cell, direction};
        }
    }
    return std::nullopt;
}

std::optional<Move> findMove(const Types& types, int firstCell) {
    for (int step = 0; step < kCells; ++step) {
        // Wraps round the board: from 26 it goes on to 27, 0, 1 and so on to 25. The start must
        // not be negative.
        const int cell = (firstCell + step) % kCells;
        // Right and down are enough to meet each neighbouring pair once; both of its tiles are
        // then tried as the one that moves, as either may complete the run.
        for (const auto& [there, back] : {std::pair{kRight, kLeft}, std::pair{kDown, kUp}}) {
            const int partner = neighbour(cell, there);
            if (partner == kNowhere) continue;
            for (const Move move : {Move{cell, there}, Move{partner, back}}) {
                if (armsAfter(types, move).completeRun()) return move;
            }
        }
    }
    return std::nullopt;
}

}  // namespace board
