#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "model/replies/SummonReply.h"

/// The summon in progress. Spark summons are paid in gold, diamond summons in diamonds.
enum SUMMON_MODE : int {
    kSummonSparkOnce = 0,
    kSummonSparkTen = 1,
    kSummonDiamondOnce = 2,
    kSummonDiamondTen = 3,
};

/// What the summon decides without a window: prices, the order of the cards and where they stand.
namespace summon {

inline bool isTen(SUMMON_MODE mode) {
    return mode == kSummonSparkTen || mode == kSummonDiamondTen;
}
inline bool paysDiamonds(SUMMON_MODE mode) {
    return mode == kSummonDiamondOnce || mode == kSummonDiamondTen;
}

/// The four prices of the system table.
struct Prices {
    int sparkOnce = 0;
    int sparkTen = 0;
    int diamondOnce = 0;
    int diamondTen = 0;

    static Prices fromSystem();
};

/// What the player holds: a free single summon of a currency costs nothing, a tenfold one is never free.
struct Purse {
    int gold = 0;
    int diamonds = 0;
    bool freeSpark = false;
    bool freeDiamond = false;
};

enum class Shortage { kNone, kGold, kDiamonds };
Shortage shortageOf(SUMMON_MODE mode, const Purse& purse, const Prices& prices);

/// The arguments of "summon": how many, and the currency (1 diamonds, 2 gold).
std::pair<int, int> commandArguments(SUMMON_MODE mode);

using Draw = SummonReply::Draw;
/// The draws in the order of their cards, leaving out a kind that the summon does not give: a hero or soldier of five
/// stars or more is put in front, so among several of them the one that came later stands first; the others keep the
/// order of the reply.
std::vector<Draw> orderDraws(const std::vector<Draw>& draws);

/// Where card `index` of a tenfold result stands: the best large at the top, the other nine in rows of three.
Point tenCardPosition(int index);
float tenCardScale(int index);

/// A countdown as hours, minutes and seconds, for the clock texts.
struct Clock {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};
Clock clockOf(int seconds);

}  // namespace summon
