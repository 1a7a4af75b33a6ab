/*
 * Checks the player's mirror of the account: limits, daily counters, teams, unit lists and stage
 * records. State is changed through PlayerWriter or by replies, and read back through Player.
 * Session decides how long it lives, since beginning a new one drops an account's progress, apart
 * from what is kept for the run under its uid. TeamTest builds its roster in memory, whereas
 * RosterTest lets lists arrive from the server and checks when they are taken, refused or asked
 * for again.
 */
#include "core/Events.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/services/Settings.h"
#include "model/PlayerWriter.h"
#include "model/RosterManager.h"
#include "model/Session.h"
#include "model/progress/StageRecordManager.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tests/model/ModelTest.h"

namespace {

constexpr int kDay = 86400;

using PlayerTest = ModelTest;

TEST_F(PlayerTest, ALevelBringsItsCapsAndAnUnknownOneIsIgnored) {
    // The bought extensions raise the limits of the level: 16 + 2 * 5 = 26 heroes, 26 + 1 * 10 =
    // 36 soldiers and 11 + 3 * 3 = 20 friends.
    PlayerWriter(player()).setExpHeroTimes(2);
    PlayerWriter(player()).setExpSoldierTimes(1);
    PlayerWriter(player()).setExpFriendTimes(3);
    // The user table ends at level 2, so 3, 0 and -1 have no row and must leave level 2 and its
    // limits in place.
    for (const int level : {2, 3, 0, -1}) {
        PlayerWriter(player()).setLevel(level);
        EXPECT_EQ(player()->getLevel(), 2);
    }
    EXPECT_EQ(player()->getFullExp(), 90);
    EXPECT_EQ(player()->getFullEnergy(), 62);
    EXPECT_EQ(player()->getLeadership(), 22);
    EXPECT_EQ(player()->getHeroLimit(), 26);
    EXPECT_EQ(player()->getSoldierLimit(), 36);
    EXPECT_EQ(player()->getFriendLimit(), 20);
    // The limit comes from the userlevel row for the player's level 2.
    EXPECT_EQ(Hero::create(1, 2, 1)->getMaxLevel(), 12);
}

TEST_F(PlayerTest, EnergyPurchasesLapseWithTheServersDay) {
    PlayerWriter(player()).setBuyEnergyTimes(3);
    EXPECT_EQ(player()->getBuyEnergyTimes(), 3);
    // Nobody sets the counter back; the later date alone makes the stored 3 read as 0. The next
    // purchase then counts for the new day.
    Utils::setSystemTime(kStartTime + kDay);
    EXPECT_EQ(player()->getBuyEnergyTimes(), 0);
    PlayerWriter(player()).setBuyEnergyTimes(1);
    EXPECT_EQ(player()->getBuyEnergyTimes(), 1);
}

TEST_F(PlayerTest, OnlyTheFirstDiamondPurchaseIsAnnounced) {
    listenTo({events::kDiamondBuyedFirstTime});
    // Going down from 2 to 1 and staying at 1 are both silent. The final 0 prepares the one step
    // that is announced, from 0 to 1.
    for (const int times : {2, 1, 1, 0}) PlayerWriter(player()).setBuyDiamondTimes(times);
    EXPECT_THAT(takeEvents(), IsEmpty());
    PlayerWriter(player()).setBuyDiamondTimes(1);
    EXPECT_THAT(takeEvents(), ElementsAre("event_Diamond_buyed_first_time"));
}

TEST_F(PlayerTest, APurchaseLimitNeedsAPositiveValueForTheVipLevel) {
    // Consumable 2 has a limit of 0, consumable 3 has no column, and level 9 has no row. All three
    // cases read as -1.
    setTable("vip", "viplevel;consumable1_buylimit;consumable2_buylimit\n0;4;0");
    EXPECT_EQ(player()->getConsumableBuyLimit(1), 4);
    EXPECT_EQ(player()->getConsumableBuyLimit(2), -1);
    EXPECT_EQ(player()->getConsumableBuyLimit(3), -1);
    PlayerWriter(player()).updateVIP(9);
    EXPECT_EQ(player()->getConsumableBuyLimit(1), -1);
}

TEST_F(PlayerTest, AStoredDeviceIdIsKeptButARandomOneLastsForOneRun) {
    Player first;
    Player second;
    const std::string id = first.getDeviceId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(first.getDeviceId(), id);
    // The clock moves on, so that the two ids are not made at the same moment.
    Clock::advance(1);
    EXPECT_NE(second.getDeviceId(), id);

    engine::settings::setString("QOVRDeviceId", "phone");
    EXPECT_EQ(Player().getDeviceId(), "phone");
}

TEST_F(PlayerTest, TheTrialRecordIsTheHighestFloorPassed) {
    // Stage 4 is the floor just passed, so a record of 2 rises to 4 and not to 5, the stage now
    // current. A record of 6 is higher already and stays.
    for (const auto& [record, expected] : {std::pair{2, 4}, std::pair{6, 6}}) {
        PlayerWriter(player()).setTrialCurrentStage(4);
        PlayerWriter(player()).setTrialRecord(record);
        PlayerWriter(player()).addTrialCurrentStage();
        EXPECT_EQ(player()->getTrialCurrentStage(), 5);
        EXPECT_EQ(player()->getTrialRecord(), expected);
    }
}

TEST_F(PlayerTest, TheNextAccountSeesNothingOfTheLastOnesProgress) {
    PlayerWriter(player()).setVIP(3);
    PlayerWriter(player()).setTrialRanking(8);
    PlayerWriter(player()).setHonorExcStatus(5, 1, 2);
    EXPECT_EQ(player()->getHonorExcStatus(5), std::pair(1, 2));
    StageRecordManager::getInstance()->setStageStar(1, 1, 1, 3);

    // Beginning a session is enough to drop the old progress. The ranking goes back to -1, not to
    // 0.
    Session::begin();
    EXPECT_EQ(player()->getVIP(), 0);
    EXPECT_EQ(player()->getTrialRanking(), -1);
    EXPECT_THAT(player()->getHonorExcStatus(), IsEmpty());
    EXPECT_EQ(StageRecordManager::getInstance()->getStageStar(1, 1, 1), 0);
}

struct RunNote : Ref {
    // Starts at 0, so reading 0 below means that a new note was made.
    int value = 0;
};

// What the run keeps of an account (the friend requests sent, the stories told) comes back when the same account signs
// in again, also after another account has been signed in meanwhile, but it is not another account's.
TEST_F(PlayerTest, WhatTheRunKeepsOfAnAccountGoesOnOnlyWithTheSameAccount) {
    // The fixture sets the uid after it has begun its session. The session is begun again here
    // with the uid already in place, because what is kept belongs to a uid.
    player()->setUid("7");
    Session::begin();
    Session::current().kept<RunNote>()->value = 3;
    Session::current().get<RunNote>()->value = 4;

    Session::end();
    Session::begin();
    // The kept note outlives the session, while the one from get() belongs to a single session and
    // starts afresh.
    EXPECT_EQ(Session::current().kept<RunNote>()->value, 3);
    EXPECT_EQ(Session::current().get<RunNote>()->value, 0);

    Session::end();
    // The uid is changed between the end of one session and the beginning of the next, so each
    // note is filed under the account that wrote it.
    player()->setUid("8");
    Session::begin();
    EXPECT_EQ(Session::current().kept<RunNote>()->value, 0);
    Session::current().kept<RunNote>()->value = 5;
    Session::end();
    player()->setUid("7");
    Session::begin();
    EXPECT_EQ(Session::current().kept<RunNote>()->value, 3);
    Session::end();
    player()->setUid("8");
    Session::begin();
    EXPECT_EQ(Session::current().kept<RunNote>()->value, 5);
}

/// Heroes 1 to 3 and soldiers 11 to 16. The second team is current, and the first lacks a soldier.
class TeamTest : public ModelTest {
protected:
    TeamTest() {
        Array* heroes = Array::create();
        Array* soldiers = Array::create();
        for (int id = 1; id <= 3; ++id) heroes->add(Hero::createWithString(formatText("%d,0,1,0,1,2,1,1,1,0", id)));
        for (int id = 11; id <= 16; ++id)
            soldiers->add(SoldierModel::createWithString(formatText("%d,0,1,0,1,1,0", id)));
        PlayerWriter(player()).setHeros(heroes);
        PlayerWriter(player()).setSoldiers(soldiers);
        PlayerWriter(player()).setTeamId(102);
        // Each entry holds the team's id, its hero and four soldiers. Soldier 99 does not exist,
        // which makes team 101 incomplete. Team 103 is empty, and 104 is one more than the three
        // teams that are kept, so its hero 2 and soldier 12 stay inactive.
        PlayerWriter(player()).initTeam({"101,1,11,13,14,99,0", "102,3,16,13,15,14,0", "103", "104,2,12,12,12,12,0"});
    }

    static auto ids(const Array* units) { return each<UnitModel>(units, &UnitModel::getId); }
    static auto activeFlags(const Array* units) { return each<UnitModel>(units, &UnitModel::getIsActive); }
};

TEST_F(TeamTest, TheCurrentTeamLeadsTheRosterAndEveryTeamIsActive) {
    EXPECT_EQ(player()->getCurTeamIndex(), 1);
    EXPECT_EQ(player()->getActiveHero()->getId(), 3);
    EXPECT_THAT(ids(player()->getHeros()), ElementsAre(3, 1, 2));
    EXPECT_THAT(activeFlags(player()->getHeros()), ElementsAre(true, true, false));
    // The team lists 16, 13, 15, 14, but the soldiers come back in the roster's order.
    EXPECT_THAT(ids(player()->getActiveSoliders()), ElementsAre(13, 14, 15, 16));
    EXPECT_THAT(ids(player()->getSoldiers()), ElementsAre(13, 14, 15, 16, 11, 12));
    // Soldier 11 counts as active through team 101 although that team is incomplete. Soldier 12
    // appears only in the surplus team 104.
    EXPECT_THAT(activeFlags(player()->getSoldiers()), ElementsAre(true, true, true, true, true, false));
}

TEST_F(TeamTest, OnlyACompleteTeamHasSoldiers) {
    // The first soldier in the list is 13, which both team 101 and team 102 name.
    auto* shared = player()->getSoldiers()->first<SoldierModel>();
    EXPECT_EQ(player()->getSoldiersOfTeam(0), nullptr);
    EXPECT_FALSE(player()->isSoldierInTeam(shared, 0));
    EXPECT_TRUE(player()->isSoldierInTeam(shared, 1));
    // The incomplete team counts its hero alone, who needs 6. The current team adds four soldiers
    // at 2 each: 6 + 4 * 2 = 14.
    EXPECT_EQ(player()->getLeadershipOfTeam(0), 6);
    EXPECT_EQ(player()->getCurLeadership(), 14);
}

TEST_F(TeamTest, EachSoldiersShareOfThePowerIsRoundedDownByItself) {
    // The integer division gives 1 for each soldier, so the total is 448 + 4 = 452. Rounding the
    // sum instead would give 28 / 4 = 7 and a total of 455.
    EXPECT_EQ(player()->getPower(), 448 + 4 * (7 / 4));
}

TEST_F(TeamTest, EditingAndSwitchingTeamsSortsAgain) {
    // The last soldier in the list is 12. The team at index 2 was empty until now and keeps its id
    // 103.
    PlayerWriter(player()).updateTeam(2, player()->findHeroById(2), Array::create({player()->getSoldiers()->last()}));
    PlayerWriter(player()).setTeamIndex(2);
    EXPECT_THAT(ids(player()->getHeros()), ElementsAre(2, 3, 1));
    EXPECT_THAT(ids(player()->getActiveSoliders()), ElementsAre(12));
    EXPECT_EQ(player()->getTeamId(2), 103);

    PlayerWriter(player()).setActiveSoldierIds("11,15");
    // The active soldiers move to the front in the order they had in the roster, so 15 comes
    // before 11 whatever the order in the string.
    EXPECT_THAT(ids(player()->getSoldiers()), ElementsAre(15, 11, 12, 13, 14, 16));

    PlayerWriter(player()).removeHeros(Array::create({player()->findHeroById(1)}));
    EXPECT_EQ(player()->getHeroNum(), 2);
    // Hero 1 led the first team, so removing him from the roster must also empty his place there.
    EXPECT_EQ(player()->getHeroOfTeam(0), nullptr);
}

TEST_F(TeamTest, BadIndexesAndNullsAreHarmless) {
    // Valid indexes run from 0 to 2, so these are the nearest ones outside. The order of the
    // heroes at the end shows that the current team did not change.
    for (const int index : {-1, 3}) {
        PlayerWriter(player()).setTeamIndex(index);
        PlayerWriter(player()).updateTeam(index, nullptr, nullptr);
        EXPECT_EQ(player()->getTeamId(index), 0);
        EXPECT_EQ(player()->getHeroOfTeam(index), nullptr);
        EXPECT_EQ(player()->getLeadershipOfTeam(index), 0);
    }
    PlayerWriter(player()).addHero(nullptr);
    PlayerWriter(player()).removeSoldiers(nullptr);
    EXPECT_FALSE(player()->isHeroInTeam(nullptr, 1));
    // This hero was never added to the roster, so no team can hold him.
    EXPECT_FALSE(player()->isActive(Hero::create(1, 2, 1)));
    EXPECT_THAT(ids(player()->getHeros()), ElementsAre(3, 1, 2));
}

class RosterTest : public ModelTest {
protected:
    // The manager has to exist before a list arrives, since receive() sends the command without
    // going through it.
    RosterTest() { RosterManager::getInstance(); }
};

// Whoever asked for them, the lists reach the mirror; one that did not come whole is kept and asked for again later.
TEST_F(RosterTest, AWholeListFillsTheMirrorAndAnyOtherLeavesItStale) {
    listenTo({events::kHeroLoaded, events::kSoldierLoaded});
    receive("loadhero;0;2;1,0,1,0,1,2,1,1,1,0;2,0,2,0,1,4,1,1,1,0");
    receive("loadsoldier;0;1;11,0,1,0,1,1,0");
    EXPECT_EQ(player()->getHeroNum(), 2);
    EXPECT_EQ(player()->getSoldierNum(), 1);
    EXPECT_FALSE(player()->getHeroDirty() || player()->getSoldierDirty());
    EXPECT_THAT(takeEvents(), ElementsAre(events::kHeroLoaded, events::kSoldierLoaded));

    // A list cut short is told as a lost answer; a refusal is not.
    for (const auto& [cut, toast] : {std::pair{"loadhero;0;3;3,0,1,0,1,2,1,1,1,0", "No network"},
                                     {"loadhero;0;1;3,0,1,0,1,2", "No network"},
                                     {"loadhero;45", ""},
                                     {"loadhero;0", "No network"}}) {
        // The flag is cleared in each round, so finding it set proves that this very reply did it.
        // The replies are a count of 3 with one record, a record that lacks fields, a refusal, and
        // a list without its count. The two heroes from before must survive all four.
        PlayerWriter(player()).setHeroDirty(false);
        receive(cut);
        EXPECT_TRUE(player()->getHeroDirty()) << cut;
        EXPECT_EQ(player()->getHeros()->count(), 2) << cut;
        // "No network" is the text of error -1, which stands for a lost answer. The refusal 45 has
        // a text of its own, yet no toast appears for it here.
        EXPECT_EQ(takeToast(), toast) << cut;
    }
    for (const auto& [cut, toast] : {std::pair{"loadsoldier;45", ""}, {"loadsoldier;0;1;12,0,1,0", "No network"}}) {
        PlayerWriter(player()).setSoldierDirty(false);
        receive(cut);
        EXPECT_TRUE(player()->getSoldierDirty()) << cut;
        EXPECT_EQ(player()->getSoldiers()->count(), 1) << cut;
        EXPECT_EQ(takeToast(), toast) << cut;
    }
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(RosterTest, TheTeamsAreAskedForUntilTheyCameWhole) {
    PlayerWriter(player()).setTeamId(102);
    RosterManager::getInstance()->loadTeams();
    // The reply announces two teams and brings one, so the teams do not count as loaded and the
    // next call asks again. After the whole list a further call sends nothing.
    EXPECT_EQ(answer("loadteam;0;2;101,1,11,0,0,0,0"), "loadteam");
    EXPECT_FALSE(RosterManager::getInstance()->teamsLoaded());

    RosterManager::getInstance()->loadTeams();
    EXPECT_EQ(answer("loadteam;0;2;101,1,11,0,0,0,0;102,2,12,0,0,0,0"), "loadteam");
    // Team id 102, set before the list came, is found in second place.
    EXPECT_EQ(player()->getCurTeamIndex(), 1);
    RosterManager::getInstance()->loadTeams();
    EXPECT_TRUE(sentNothing());
}

using StageRecordTest = ModelTest;

TEST_F(StageRecordTest, CountsLastForTheDayAndStarsForEver) {
    StageRecordManager stages;
    const auto state = [&] {
        return std::vector{stages.getStageClearTimes(2, 3, 5), stages.getStageResetTimes(2, 3, 5),
                           stages.getStageStar(2, 3, 5)};
    };
    // This record ends after the clear count, so none of it is taken.
    stages.setStageRecord("10003,5,9");
    EXPECT_THAT(state(), ElementsAre(0, 0, 0));
    stages.setStageRecord("10003,5,2,1,3");
    stages.clearStage(2, 3, 5, 4);
    stages.setStageStar(2, 3, 5, 2);
    // The full record sets 2 clears, 1 reset and 3 stars. Four more clears make 6, and the 2 stars
    // set afterwards do not lower the 3.
    EXPECT_THAT(state(), ElementsAre(6, 1, 3));

    Clock::advance(kDay);
    // The two counts lapse with the day without any call to reset them, while the stars remain.
    EXPECT_THAT(state(), ElementsAre(0, 0, 3));
    stages.clearStage(2, 3, 5, 1);
    EXPECT_THAT(state(), ElementsAre(1, 0, 3));
    // A reset sets the day's clears back to 0, and the 2 passed here shows up as the reset count.
    stages.resetStage(2, 3, 5, 2);
    EXPECT_THAT(state(), ElementsAre(0, 2, 3));
}

}  // namespace
