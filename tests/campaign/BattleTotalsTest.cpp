// What a battle's result brings is counted into the account once, however a reload of the account crosses what the
// result shows: the count-up of the gains draws its own figures, and the diamond hunt's bounty is counted at once.

#include <tuple>

#include "battle/popups/DiamondPopup.h"
#include "battle/popups/GainCounter.h"
#include "core/Events.h"
#include "core/GameTypes.h"
#include "model/AccountChanges.h"
#include "model/AccountReload.h"
#include "model/PlayerWriter.h"
#include "tests/model/ModelTest.h"

namespace {

using GainCounterTest = ModelTest;
using DiamondBountyTest = ModelTest;

// The account's totals, as a "loaduser" part gives them; the lists that come with it are empty.
std::string reloadReply(int level, int exp, int gold, int diamonds = 5) {
    std::string user = "loaduser;0;7;Pi;" + std::to_string(level) + ";" + std::to_string(exp) + ";60;" +
                       std::to_string(gold) + ";" + std::to_string(diamonds);
    for (int field = 8; field <= 29; ++field) user += ";0";
    return user + ":loadhero;0;0:loadsoldier;0;0:loadgears;0;0:loadconsumables;0;0";
}

// A reload that is answered while the gains count up leaves the server's totals, not those raised once more.
TEST_F(GainCounterTest, CountsFromTheOldTotalsToTheNewWhileTheAccountHoldsTheServers) {
    PlayerWriter(player()).setLevel(1);
    PlayerWriter(player()).setExp(40);
    PlayerWriter(player()).setGold(100);
    GainCounter counter;
    // 10 of level 1's 50 and 30 into level 2.
    counter.start({.level = 1, .exp = 40, .gold = 100}, {.level = 2, .exp = 30, .gold = 300});
    PlayerWriter(player()).setLevel(2);
    PlayerWriter(player()).setExp(30);
    PlayerWriter(player()).setGold(300);

    for (int step = 0; step < 5; ++step) counter.step();
    EXPECT_EQ(counter.getLevelShown(), 1);
    EXPECT_EQ(counter.getBarExp(), 45);
    EXPECT_EQ(counter.getBarFullExp(), 50);
    account::reload();
    EXPECT_EQ(answer(reloadReply(2, 35, 310)), "loadall");
    counter.finish();

    EXPECT_TRUE(counter.isDone());
    EXPECT_EQ(counter.getGoldShown(), 200);
    EXPECT_EQ(counter.getExpShown(), 40);
    EXPECT_EQ(counter.getLevelShown(), 2);
    EXPECT_EQ(counter.getBarExp(), 30);
    EXPECT_EQ(player()->getLevel(), 2);
    EXPECT_EQ(player()->getExp(), 35);
    EXPECT_EQ(player()->getGold(), 310);
}

// The result's totals are the account's as soon as it is read, announced once, and a reload answered during the
// count-up neither adds the gains again nor is undone when the count ends.
TEST_F(GainCounterTest, TheResultIsTheAccountsAtOnceAndTheCountUpOnlyDraws) {
    PlayerWriter writer(player());
    writer.setLevel(1);
    writer.setExp(40);
    writer.setGold(100);
    writer.setEnergy(30);
    const account::BattleResult result{.level = 2,
                                       .exp = 30,
                                       .energy = 24,
                                       .gold = 300,
                                       .diamonds = 7,
                                       .normalChapter = 1,
                                       .normalStage = 4,
                                       .eliteChapter = 1,
                                       .eliteStage = 1};
    GainCounter counter;
    counter.start({.level = 1, .exp = 40, .gold = 100},
                  {.level = result.level, .exp = result.exp, .gold = result.gold});
    listenTo({events::kUpdatePlayer});
    // What was found comes with it; the diamonds found are in the result's total already.
    account::takeBattleResult(result, true, {{kItemGold, 0, 20, 0}, {kItemDiamond, 0, 3, 0}, {kItemHero, 1, 1, 1}});

    EXPECT_EQ(takeEvents().size(), 1U);
    EXPECT_EQ(std::tuple(player()->getLevel(), player()->getExp(), player()->getGold(), player()->getCrystal()),
              std::tuple(2, 30, 320, 7));
    EXPECT_TRUE(player()->getHeroDirty());
    EXPECT_EQ(std::tuple(player()->getEnergy(), player()->getNormalStage(), player()->getFullExp()),
              std::tuple(24, 4, 90));
    counter.step();
    account::reload();
    EXPECT_EQ(answer(reloadReply(2, 30, 300)), "loadall");
    counter.finish();
    EXPECT_EQ(counter.getGoldShown(), 200);
    EXPECT_EQ(std::tuple(player()->getLevel(), player()->getExp(), player()->getGold()), std::tuple(2, 30, 300));

    // A battle lost has not paid its energy, and finds nothing: neither is taken.
    const int energy = player()->getEnergy();
    account::takeBattleResult({.level = 2, .exp = 31, .energy = 3, .gold = 300}, false, {{kItemGold, 0, 20, 0}});
    EXPECT_EQ(player()->getEnergy(), energy);
    EXPECT_EQ(player()->getGold(), 300);
    EXPECT_EQ(player()->getExp(), 31);
}

// Less than the player had is shown as a fall, in the first tick; a level beyond the table ends the count with an
// empty bar.
TEST_F(GainCounterTest, ALossShowsTheServersExperienceAndTheTablesEndStopsTheCount) {
    GainCounter loss;
    loss.start({.level = 2, .exp = 60, .gold = 100}, {.level = 2, .exp = 20, .gold = 50});
    loss.step();
    EXPECT_TRUE(loss.isDone());
    EXPECT_EQ(loss.getBarExp(), 20);
    EXPECT_EQ(loss.getGoldShown(), -50);
    EXPECT_EQ(loss.getExpShown(), -40);

    GainCounter top;
    top.start({.level = 2, .exp = 80, .gold = 0}, {.level = 3, .exp = 10, .gold = 0});
    top.finish();
    EXPECT_TRUE(top.isDone());
    EXPECT_EQ(top.getLevelShown(), 2);
    EXPECT_EQ(top.getBarExp(), 0);
}

// Any gain takes about 49 ticks: the step is the whole part of (gain + 48.51) / 49, at least 1.
TEST_F(GainCounterTest, EachTickCountsAFortyNinthOfTheGain) {
    for (const auto& [gain, step] : {std::pair{10, 1}, {49, 1}, {50, 2}, {100, 3}, {980, 20}, {981, 21}}) {
        GainCounter counter;
        counter.start({.level = 1, .exp = 0, .gold = 0}, {.level = 1, .exp = 0, .gold = gain});
        counter.step();
        EXPECT_EQ(counter.getGoldShown(), step) << "a gain of " << gain;
    }
}

// The server pays the bounty with the last battle's result; a reload answered while the popup shows holds it already.
TEST_F(DiamondBountyTest, TheBountyIsCountedOnceThoughAReloadComesBeforeTheConfirm) {
    PlayerWriter(player()).setLevel(1);
    PlayerWriter(player()).setCrystal(100);
    PlayerWriter(player()).set_accumulative_bounty(40);
    const RefPtr<DiamondPopup> popup = DiamondPopup::create(true, false);
    EXPECT_EQ(player()->getCrystal(), 140);
    account::reload();
    EXPECT_EQ(answer(reloadReply(1, 0, 0, 140)), "loadall");
    popup->callConfirmHandler();
    EXPECT_EQ(player()->getCrystal(), 140);
}

}  // namespace
