/*
 * Stateless rules for the summon screen: they compare a purse with a mode's price, build the
 * command's arguments, order the drawn cards and lay them out. Only Prices::fromSystem reads
 * outside data. orderDraws settles the index of each card, and tenCardPosition and tenCardScale
 * give index 0 the large place, so the best draw has to come first.
 */
#include "features/shop/SummonRules.h"

#include "core/Configs.h"
#include "core/GameTypes.h"

namespace summon {
namespace {

constexpr int kBestStar = 5;
constexpr int kDiamondCurrency = 1;
constexpr int kGoldCurrency = 2;
constexpr int kTenCount = 10;

constexpr Point kBestCard{145, 400};
constexpr float kGridLeft = 60;
constexpr float kGridTop = 320;
constexpr float kColumnStep = 100;
constexpr float kRowStep = 70;
constexpr int kColumns = 3;

bool isUnit(int kind) {
    return kind == kItemHero || kind == kItemSoldier;
}

}  // namespace

Prices Prices::fromSystem() {
    Configs* table = configs();
    return {table->getSystemConfig("summon_price_spark_1"), table->getSystemConfig("summon_price_spark_10"),
            table->getSystemConfig("summon_price_diamond_1"), table->getSystemConfig("summon_price_diamond_10")};
}

Shortage shortageOf(SUMMON_MODE mode, const Purse& purse, const Prices& prices) {
    switch (mode) {
        case kSummonSparkOnce:
            // The free flag skips the price test, and holding exactly the price is enough: 100
            // gold against 100 gives kNone.
            return !purse.freeSpark && purse.gold < prices.sparkOnce ? Shortage::kGold : Shortage::kNone;
        case kSummonSparkTen: return purse.gold < prices.sparkTen ? Shortage::kGold : Shortage::kNone;
        case kSummonDiamondOnce:
            return !purse.freeDiamond && purse.diamonds < prices.diamondOnce ? Shortage::kDiamonds : Shortage::kNone;
        case kSummonDiamondTen: return purse.diamonds < prices.diamondTen ? Shortage::kDiamonds : Shortage::kNone;
    }
    return Shortage::kNone;
}

std::pair<int, int> commandArguments(SUMMON_MODE mode) {
    return {isTen(mode) ? kTenCount : 1, paysDiamonds(mode) ? kDiamondCurrency : kGoldCurrency};
}

std::vector<Draw> orderDraws(const std::vector<Draw>& draws) {
    std::vector<Draw> ordered;
    for (const Draw& draw : draws) {
        if (draw.kind < kItemHero || draw.kind > kItemSoul) continue;
        if (isUnit(draw.kind) && draw.star >= kBestStar) {
            // Draws A (3 stars), B (5) and C (5), all heroes, grow from A to B A to C B A.
            ordered.insert(ordered.begin(), draw);
        } else {
            ordered.push_back(draw);
        }
    }
    return ordered;
}

Point tenCardPosition(int index) {
    if (index <= 0) return kBestCard;
    const int place = index - 1;
    // Index 5 gives place 4, so column 1 and row 1: the card stands at (160, 250).
    return {kGridLeft + kColumnStep * static_cast<float>(place % kColumns),
            kGridTop - kRowStep * static_cast<float>(place / kColumns)};
}

float tenCardScale(int index) {
    return index == 0 ? 1.5f : 1.0f;
}

Clock clockOf(int seconds) {
    // Hours don't wrap into days: 90061 seconds give 25, 1 and 1.
    return {seconds / 3600, (seconds / 60) % 60, seconds % 60};
}

}  // namespace summon
