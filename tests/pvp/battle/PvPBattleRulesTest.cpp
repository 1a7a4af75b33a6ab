/*
 * Checks the battle's rule functions with fixed numbers: who has won, why a battle was lost, what
 * heals, mana costs and tower skills amount to, and how the server's closing reply is used. The
 * first tests pass plain values and compare what comes back, so they depend on no earlier state.
 * The last one parses a single reply, builds the result data from it and then writes its totals to
 * the shared Player, in that order.
 */
#include <gmock/gmock.h>

#include "core/Reply.h"
#include "engine/values/Dictionary.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/replies/PvPReplies.h"
#include "pvp/battle/PvPBattleRules.h"

namespace {

using pvp_rules::Outcome;

TEST(PvPBattleRulesTest, TheBaseFallingWinsOnceTheLastAttackHasLanded) {
    struct Case {
        bool beaten;
        bool inFlight;
        int seconds;
        bool fallen;
        Outcome outcome;
    };
    // A beaten base decides nothing while an attack is in flight, not even at -1 seconds. Once
    // nothing is in flight it wins over both a fallen hero and a spent clock. The clock has run
    // out only below 0, so 0 seconds with the hero standing still runs.
    for (const Case& c :
         {Case{true, true, 40, false, Outcome::kRunning}, Case{true, false, 40, false, Outcome::kWon},
          Case{true, false, -1, true, Outcome::kWon}, Case{true, true, -1, false, Outcome::kRunning},
          Case{false, false, -1, false, Outcome::kOutOfTime}, Case{false, true, 0, true, Outcome::kHeroFell},
          Case{false, false, 0, false, Outcome::kRunning}}) {
        EXPECT_EQ(pvp_rules::decide(c.beaten, c.inFlight, c.seconds, c.fallen), c.outcome)
            << c.beaten << c.inFlight << c.seconds << c.fallen;
    }
}

TEST(PvPBattleRulesTest, OnlyAClockThatHasRunOutLosesByTime) {
    EXPECT_EQ(pvp_rules::loseType(-1), 1);
    EXPECT_EQ(pvp_rules::loseType(-9), 1);
    EXPECT_EQ(pvp_rules::loseType(-10), 2);
    EXPECT_EQ(pvp_rules::loseType(0), 2);
    EXPECT_EQ(pvp_rules::loseType(75), 2);
}

TEST(PvPBattleRulesTest, HealsArePercentagesOrPointsWithoutARoundingUp) {
    // Kind 0 is a percentage of the full value: 0.5% of 1000 is 5, while 0.05% is 0.5 and is cut
    // to 0. Kind 1 is plain points, 12.9 cut to 12, and kind 2 heals nothing.
    EXPECT_EQ(pvp_rules::healAmount(0, 0.5f, 1000), 5);
    EXPECT_EQ(pvp_rules::healAmount(0, 0.05f, 1000), 0);
    EXPECT_EQ(pvp_rules::healAmount(1, 12.9f, 1000), 12);
    EXPECT_EQ(pvp_rules::healAmount(2, 50, 1000), 0);
}

TEST(PvPBattleRulesTest, SkillsSpendSegmentsAndBurnsTenthsOfPoints) {
    // Costs of 1 and 3 count whole segments of 60, so 3 takes 180. A cost of 4 takes nothing, and
    // 150 is read as tenths of a point, which gives 15.
    EXPECT_EQ(pvp_rules::manaLoss(1, 60), 60);
    EXPECT_EQ(pvp_rules::manaLoss(3, 60), 180);
    EXPECT_EQ(pvp_rules::manaLoss(4, 60), 0);
    EXPECT_EQ(pvp_rules::manaLoss(150, 60), 15);
}

TEST(PvPBattleRulesTest, ABurningSkillMeetsTheMagicDefenceAndEveryStrikeHurts) {
    const Guard guard{.defence = 30, .magicDefence = 10, .hp = 400, .fullHp = 1000};
    // Burning subtracts the magic defence, 50 - 10, and a physical strike the plain one, 50 - 30.
    // A strike of 5 against 30 would fall below zero and is raised to 1. The two shares ignore
    // both defences: 10% of the 400 left, or of the full 1000.
    EXPECT_FLOAT_EQ(pvp_rules::towerSkillDamage(50, pvp_rules::kDamageBurning, guard), 40);
    EXPECT_FLOAT_EQ(pvp_rules::towerSkillDamage(50, kDamagePhysical, guard), 20);
    EXPECT_FLOAT_EQ(pvp_rules::towerSkillDamage(5, kDamagePhysical, guard), 1);
    EXPECT_FLOAT_EQ(pvp_rules::towerSkillDamage(10, kDamageShareOfCurrent, guard), 40);
    EXPECT_FLOAT_EQ(pvp_rules::towerSkillDamage(10, kDamageShareOfFull, guard), 100);
}

TEST(PvPBattleRulesTest, TheResultTakesTheGainsAndTheAccountTheTotals) {
    const auto reply = PvPBattleEndReply::read(Reply::parse("0;4;3;9;120;5000;70;800;900;20;300;0;40;50;60;0;70;80"));
    Player* player = Player::getInstance();
    PlayerWriter(player).setPvPRanking(11);

    // The old rank has to be read before storeTotals, which replaces 11 with the reply's 4;
    // afterwards originRank could no longer show where the player started.
    const engine::Dictionary* data = pvp_rules::endData(reply, true, 1, player->getPvPRanking());
    pvp_rules::storeTotals(reply);

    EXPECT_EQ(data->integer("result"), 1);
    EXPECT_EQ(data->integer("battleType"), 1);
    EXPECT_EQ(data->integer("originRank"), 11);
    EXPECT_EQ(data->integer("honor"), 20);
    EXPECT_EQ(data->integer("gold"), 300);
    EXPECT_EQ(data->integer("wood"), 40);
    EXPECT_EQ(data->integer("stone"), 50);
    EXPECT_EQ(data->integer("sysgold"), 60);
    EXPECT_EQ(data->integer("syswood"), 70);
    EXPECT_EQ(data->integer("sysstone"), 80);
    EXPECT_EQ(player->getPvPRanking(), 4);
    EXPECT_EQ(player->getPvPTimes(), 3);
    EXPECT_EQ(player->getLootTimes(), 9);
    EXPECT_EQ(player->getHonor(), 120);
    EXPECT_EQ(player->getGold(), 5000);
    EXPECT_EQ(player->getCrystal(), 70);
    EXPECT_EQ(player->getWood(), 800);
    EXPECT_EQ(player->getStone(), 900);
}

}  // namespace
