/*
 * Checks three rules of the gear pages: how many levels the gold pays for, the order of the pieces
 * in the list and the sort key of fragments. The rules get their input as arguments, so costs come
 * from a small function instead of a table, and pieces are built with just the fields that matter.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

#include "model/bag/Gear.h"
#include "model/bag/GearFragment.h"
#include "roster/gear/GearRules.h"
#include "tests/support/SceneTest.h"

namespace {

using ::testing::ElementsAre;

class GearRulesTest : public SceneTest {
protected:
    /// Costs 100, 200, 300... up to level `highest`, and -1 above it, as the table answers.
    static auto costsUpTo(int highest) {
        // Captures the limit by copy, because the returned function outlives this call.
        return [highest](int level) { return level <= highest ? 100 * level : -1; };
    }

    static Gear* piece(int64_t id, int64_t heroId, int star, int level, int position = 1) {
        Gear* gear = Gear::create(0, level, id, heroId);
        gear->setStar(star);
        gear->setPosition(position);
        return gear;
    }
};

TEST_F(GearRulesTest, AsManyLevelsAsTheGoldBuysNeedsMoreGoldThanTheTotal) {
    struct Case {
        int level, playerLevel, gold, highest, expected;
    };
    const Case cases[] = {
        {0, 30, 100, 30, 0},    // Exactly the next level: the power of the current one is sent.
        {0, 30, 101, 30, 1},    // 100 paid, 200 more not affordable.
        {0, 30, 301, 30, 2},    // 100 + 200 paid.
        {0, 2, 100000, 30, 2},  // Never above the player's level.
        {2, 30, 100000, 3, 3},  // The highest row is reached, and its missing successor adds nothing.
        {0, 30, 100000, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gear_rules::affordableLevel(c.level, c.playerLevel, c.gold, costsUpTo(c.highest)), c.expected)
            << "from level " << c.level << " with " << c.gold << " gold";
    }
}

TEST_F(GearRulesTest, TheActiveHerosPiecesComeFirstAndUnwornOnesLast) {
    std::vector<RefPtr<Gear>> gears{piece(1, 0, 5, 9), piece(2, 7, 1, 0), piece(3, 3, 4, 0),
                                    piece(4, 9, 1, 0), piece(5, 3, 4, 2), piece(6, 0, 1, 0)};
    // Pieces 2 and 4 match in star and level, and a stable sort would keep 2 in front if the rule
    // called them equal. Piece 4 in front shows that the rule itself breaks the tie.
    std::ranges::stable_sort(
        gears, [](const RefPtr<Gear>& a, const RefPtr<Gear>& b) { return gear_rules::comesFirst(*a, *b, 3); });
    // Hero 3 wears 5 and 3, which share their star, so level 2 goes before level 0. Pieces 4 and 2
    // belong to other heroes. Piece 1 has the highest star and level of them all, yet comes after
    // them because nobody wears it.
    std::vector<int64_t> ids;
    ids.reserve(gears.size());
    for (const RefPtr<Gear>& gear : gears) ids.push_back(gear->getId());
    EXPECT_THAT(ids, ElementsAre(5, 3, 4, 2, 1, 6));
}

TEST_F(GearRulesTest, FragmentsThatCanBeMergedSortAboveAnyOther) {
    GearFragment* ready = GearFragment::create(0, 10);
    ready->setMergeNum(10);
    ready->setStar(1);
    GearFragment* rare = GearFragment::create(0, 9);
    rare->setMergeNum(10);
    rare->setStar(5);
    EXPECT_GT(gear_rules::fragmentKey(*ready), gear_rules::fragmentKey(*rare));
    // With 9 of 10 neither fragment can be merged any more, and the five stars now outweigh the
    // one. The key has to be computed afresh from the current amount.
    ready->setAmount(9);
    EXPECT_LT(gear_rules::fragmentKey(*ready), gear_rules::fragmentKey(*rare));
}

}  // namespace
