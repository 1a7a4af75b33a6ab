/*
 * Checks the rules of a summon without a layer or a network: what a purse lacks for a mode, the
 * numbers of the command, the order of the drawn cards, the places of ten cards and the split of a
 * countdown. The tests call free functions with literal values, so they need no fixture and can
 * run in any order.
 */
#include <gmock/gmock.h>

#include "features/shop/SummonRules.h"

namespace summon {
namespace {

// Ten diamond summons cost 2500, less than ten single ones at 2800, so the case with exactly 2500
// diamonds passes only if the tenfold price is read and not multiplied.
constexpr Prices kPrices{.sparkOnce = 200, .sparkTen = 1800, .diamondOnce = 280, .diamondTen = 2500};

TEST(SummonRulesTest, AFreeSingleSummonGoesThroughWithoutMoneyButATenfoldOneIsNeverFree) {
    struct Case {
        SUMMON_MODE mode;
        Purse purse;
        Shortage expected;
    };
    // A free flag helps only the single summon of its own currency: freeDiamond with no gold still
    // lacks gold for a spark summon, and 1799 gold with freeSpark is still one short of ten.
    const Case cases[] = {
        {kSummonSparkOnce, {.gold = 0, .freeSpark = true}, Shortage::kNone},
        {kSummonSparkOnce, {.gold = 199}, Shortage::kGold},
        {kSummonSparkOnce, {.gold = 200}, Shortage::kNone},
        {kSummonSparkTen, {.gold = 1799, .freeSpark = true}, Shortage::kGold},
        {kSummonSparkOnce, {.gold = 0, .freeDiamond = true}, Shortage::kGold},
        {kSummonDiamondOnce, {.diamonds = 0, .freeDiamond = true}, Shortage::kNone},
        {kSummonDiamondOnce, {.gold = 99999, .diamonds = 279}, Shortage::kDiamonds},
        {kSummonDiamondTen, {.diamonds = 2499, .freeDiamond = true}, Shortage::kDiamonds},
        {kSummonDiamondTen, {.diamonds = 2500}, Shortage::kNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortageOf(c.mode, c.purse, kPrices), c.expected) << "mode " << c.mode << ", gold " << c.purse.gold;
    }
}

TEST(SummonRulesTest, TheCommandNamesTheCountAndTheCurrency) {
    // The pair is the count, then the currency: 2 for spark, which is paid in gold, and 1 for
    // diamonds.
    EXPECT_EQ(commandArguments(kSummonSparkOnce), std::make_pair(1, 2));
    EXPECT_EQ(commandArguments(kSummonSparkTen), std::make_pair(10, 2));
    EXPECT_EQ(commandArguments(kSummonDiamondOnce), std::make_pair(1, 1));
    EXPECT_EQ(commandArguments(kSummonDiamondTen), std::make_pair(10, 1));
}

TEST(SummonRulesTest, FiveStarUnitsLeadAndTheLaterOfThemStandsFirst) {
    // A 3-star hero, a 5-star soldier, a material, a 5-star hero; an unknown kind is skipped.
    const std::vector<Draw> cards = orderDraws({{0, 3, 1, 3}, {1, 4, 1, 5}, {2, 7, 0, 0}, {7, 1, 1, 1}, {0, 9, 1, 5}});
    // Stops the test here if the size is wrong, since the indexes below would read past the end.
    ASSERT_EQ(cards.size(), 4U);
    EXPECT_EQ(cards[0], (Draw{0, 9, 1, 5}));
    EXPECT_EQ(cards[1], (Draw{1, 4, 1, 5}));
    EXPECT_EQ(cards[2], (Draw{0, 3, 1, 3}));
    EXPECT_EQ(cards[3], (Draw{2, 7, 0, 0}));
}

// The soul, kind 3, ends in a 5 too, yet it stays behind the 2-star soldier drawn before it: the
// lead is for heroes and soldiers, kinds 0 and 1.
TEST(SummonRulesTest, AFiveStarSoulDoesNotJumpTheQueue) {
    const std::vector<Draw> cards = orderDraws({{1, 2, 1, 2}, {3, 101, 0, 5}});
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0].kind, 1);
}

// Card 0 stands alone at 1.5 times the size. The others fill rows of three, 70 apart: card 4 is (4
// - 1) / 3 = row 1, column 0, so x is 60 and y is 320 - 70 = 250.
TEST(SummonRulesTest, TenCardsFillThreeRowsUnderTheBestOne) {
    EXPECT_EQ(tenCardPosition(0), (Point{145, 400}));
    EXPECT_EQ(tenCardPosition(1), (Point{60, 320}));
    EXPECT_EQ(tenCardPosition(3), (Point{260, 320}));
    EXPECT_EQ(tenCardPosition(4), (Point{60, 250}));
    EXPECT_EQ(tenCardPosition(9), (Point{260, 180}));
    EXPECT_FLOAT_EQ(tenCardScale(0), 1.5f);
    EXPECT_FLOAT_EQ(tenCardScale(5), 1.0f);
}

TEST(SummonRulesTest, ACountdownSplitsIntoHoursMinutesAndSeconds) {
    const Clock clock = clockOf(3 * 3600 + 59 * 60 + 7);
    EXPECT_EQ(clock.hours, 3);
    EXPECT_EQ(clock.minutes, 59);
    EXPECT_EQ(clock.seconds, 7);
}

}  // namespace
}  // namespace summon
