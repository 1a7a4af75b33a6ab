/*
 * Checks the rules that decide which campaign stages are open, when a stage can be swept or reset,
 * and how special chapters, assistants and reward cards present themselves. The fixture supplies
 * small normal and elite tables, and the tests then set the player's progress, VIP level and stage
 * records before they ask a rule or build a panel. Those settings live in shared objects and not
 * in the fixture, so a test that loops over cases has to set them anew for each one.
 */
#include <set>

#include "campaign/BonusItem.h"
#include "campaign/SpecialCountdown.h"
#include "campaign/StageRules.h"
#include "campaign/confirm/AssistItem.h"
#include "campaign/stages/StageInfoPanel.h"
#include "core/Utils.h"
#include "engine/base/Clock.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/progress/StageRecordManager.h"
#include "tests/core/CoreTest.h"

namespace {

/// Three chapters of three stages, normal and elite alike.
class CampaignTest : public CoreTest {
protected:
    CampaignTest() {
        std::string table = "chapter;stage\n";
        // Integer division gives the chapter and the remainder the stage: i = 5 writes "2;3".
        for (int i = 0; i < 9; ++i) table += formatText("%d;%d\n", i / 3 + 1, i % 3 + 1);
        writeTable("dungeon_normal", table);
        writeTable("dungeon_elite", table);
    }
    ~CampaignTest() override { Session::end(); }

    static void setProgress(StagePlace normal, StagePlace elite) {
        Player* player = Player::getInstance();
        PlayerWriter(player).setNormalChapter(normal.chapter);
        PlayerWriter(player).setNormalStage(normal.stage);
        PlayerWriter(player).setEliteChapter(elite.chapter);
        PlayerWriter(player).setEliteStage(elite.stage);
    }
};

TEST_F(CampaignTest, TheFurthestOpenStageFollowsTheLastClearedOne) {
    // A chapter's last stage plus one, such as {1, 4} or {3, 4}, is a place without a table row
    // and means that nothing further is open. Elite {1, 3} stays at {1, 4} while normal progress
    // is {1, 1}, and moves on to {2, 1} once normal progress reaches {1, 2}.
    const struct {
        const char* what;
        StagePlace normal, elite, openNormal, openElite;
    } cases[] = {
        {"a new player", {0, 0}, {0, 0}, {1, 1}, {1, 1}},
        {"elite waits for the normal chapter", {1, 1}, {1, 3}, {1, 2}, {1, 4}},
        {"until only its last stage is left", {1, 2}, {1, 3}, {1, 3}, {2, 1}},
        {"or the next one has been begun", {2, 1}, {1, 3}, {2, 2}, {2, 1}},
        {"a cleared chapter opens the next", {1, 3}, {1, 1}, {2, 1}, {1, 2}},
        {"the last chapter has no next", {3, 3}, {3, 3}, {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        setProgress(c.normal, c.elite);
        EXPECT_EQ(stages::furthestOpen(kDungeonNormal), c.openNormal) << c.what;
        EXPECT_EQ(stages::furthestOpen(kDungeonElite), c.openElite) << c.what;
    }
}

TEST_F(CampaignTest, AChapterListsItsStagesUpToTheNextOneToPlay) {
    // With {2, 1} cleared, chapter 2 gives 1, 2, 2: one stage cleared, the second next, two
    // listed. With {2, 3} cleared, the middle number runs on to 4, past the table, while the last
    // stops at 3. A chapter not yet reached gives 0, 0 and its three stages, and chapter 9, which
    // has no rows, gives zeros.
    const struct {
        StagePlace cleared;
        int chapter;
        OpenRange expected;
    } cases[] = {
        {{2, 1}, 1, {3, 3, 3}}, {{2, 1}, 2, {1, 2, 2}}, {{2, 1}, 3, {0, 0, 3}},
        {{2, 3}, 2, {3, 4, 3}}, {{2, 3}, 3, {0, 1, 1}}, {{2, 3}, 9, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        setProgress(c.cleared, {});
        EXPECT_EQ(stages::openRange(kDungeonNormal, c.chapter), c.expected) << c.cleared.stage << " " << c.chapter;
    }
}

TEST_F(CampaignTest, SweepingTakesThreeStarsAnAttemptAndAWayToPay) {
    writeTable("vip", "viplevel;unlockfunc1\n0;0\n1;1\n");
    setProgress({2, 1}, {1, 1});
    StageRecordManager* records = StageRecordManager::getInstance();
    records->setStageStar(kDungeonElite, 1, 1, 2);
    // The stars are looked at before the means to pay, which this player lacks too.
    EXPECT_STREQ(stages::sweepRefusal({kDungeonElite, 1, 1}), "tip_sweep_must_reach_3star");
    records->setStageStar(kDungeonElite, 1, 2, 3);
    // Three recorded stars are not enough for a stage that the player's progress has not passed
    // yet.
    EXPECT_STREQ(stages::sweepRefusal({kDungeonElite, 1, 2}), "tip_sweep_must_reach_3star") << "the next to play";

    records->setStageStar(kDungeonElite, 1, 1, 3);
    EXPECT_STREQ(stages::sweepRefusal({kDungeonElite, 1, 1}), "text_no_instant_card_and_function_locked");
    PlayerWriter(Player::getInstance()).setVIP(1);
    // EXPECT_STREQ accepts a null only against another null, so this says that there is no refusal
    // at all.
    EXPECT_STREQ(stages::sweepRefusal({kDungeonElite, 1, 1}), nullptr);
    records->clearStage(kDungeonElite, 1, 1, 2);
    EXPECT_STREQ(stages::sweepRefusal({kDungeonElite, 1, 1}), "tip_elite_times_left_not_enough");

    // 14 energy at 6 a run pays for 2 runs. The last argument is the upper limit, and it is also
    // the answer at a price of 0, where a division would fail.
    EXPECT_EQ(stages::affordableRuns(14, 6, 20), 2);
    EXPECT_EQ(stages::affordableRuns(0, 0, 20), 20) << "a free stage";
}

TEST_F(CampaignTest, AnEliteStageOutOfRunsOffersItsResetOnlyToTheVipLevelsThatAllowIt) {
    writeTable("vip", "viplevel;unlockfunc1;unlockfunc2\n0;0;0\n1;0;1\n2;0;-1\n");
    setProgress({3, 3}, {1, 3});
    StageRecordManager::getInstance()->setStageStar(kDungeonElite, 1, 1, 3);
    // Takes the first Menu among the panel's direct children; null stands for a missing menu as
    // well as a missing item.
    const auto button = [](const StageInfoPanel* panel, std::string_view name) {
        const Menu* menu = nullptr;
        for (const Node* child : panel->getChildren()) menu = menu ? menu : dynamic_cast<const Menu*>(child);
        return menu ? menu->getChildByName<MenuItem>(name) : nullptr;
    };
    // Only a 1 in "unlockfunc2" brings up the reset button; the -1 of level 2 hides it just as 0
    // does. The button can be pressed only once the day's two clears are used up, which is when
    // "fight" goes dead.
    const struct {
        int vip, clearsToday;
        bool reset, fightUsable, resetUsable;
    } cases[] = {
        {0, 0, false, true, false}, {0, 2, false, false, false}, {1, 0, true, true, false},
        {1, 2, true, false, true},  {2, 2, false, false, false},
    };
    for (const auto& c : cases) {
        PlayerWriter(Player::getInstance()).setVIP(c.vip);
        // Removes the clears of the case before, or {1, 0} would start with the two clears of {0,
        // 2}.
        StageRecordManager::getInstance()->clear();
        if (c.clearsToday > 0) StageRecordManager::getInstance()->clearStage(kDungeonElite, 1, 1, c.clearsToday);
        StageInfoPanel* panel = stage(make<StageInfoPanel>(StageId{kDungeonElite, 1, 1}, StageInfoPanel::Actions{}));
        ASSERT_NE(button(panel, "fight"), nullptr);
        EXPECT_NE(button(panel, "sweep"), nullptr) << "an elite stage always has its sweep";
        EXPECT_EQ(button(panel, "fight")->isEnabled(), c.fightUsable) << c.vip << " " << c.clearsToday;
        const MenuItem* reset = button(panel, "reset");
        ASSERT_EQ(reset != nullptr, c.reset) << c.vip;
        if (reset) {
            EXPECT_EQ(reset->isEnabled(), c.resetUsable) << c.vip << " " << c.clearsToday;
        }
        panel->removeFromParent();
    }
}

TEST_F(CampaignTest, ASpecialChapterCountsDownAndThenSaysThatItHasEnded) {
    // Both chapters are open at every hour of every weekday, so the end time alone decides between
    // them.
    const int64_t now = Utils::getSystemTime();
    writeTable("dungeon_special", formatText("chapter;stage;starttime;endtime;timerange;dayinterval;weekday\n"
                                             "1;1;0;%d;[0,24];0;0,1,2,3,4,5,6\n2;1;0;%d;[0,24];0;0,1,2,3,4,5,6\n",
                                             now + 1000000, now - 10));
    EXPECT_EQ(SpecialTime::of(1).announcement(), Configs::getText("ui_dungeon_special_stage_open"));
    EXPECT_EQ(SpecialTime::of(2).announcement(), Configs::getText("ui_dungeon_special_stage_end"));
    EXPECT_EQ(SpecialTime::of(2).clock(), "");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ((SpecialTime{SpecialTime::kWaiting, 3725}.clock()), "01:02:05");
    // Minutes are rounded up: 61 seconds are announced as 2.
    EXPECT_EQ((SpecialTime{SpecialTime::kWaiting, 61}.announcement()), Configs::getText("ui_dungeon_start_min", 2));
}

TEST_F(CampaignTest, AnAssistantLendsOneOfTheSkillsThatItsStarsHaveOpened) {
    for (const auto& [star, skills] : {std::pair{0, 1u}, {1, 1u}, {2, 2u}, {5, 3u}}) {
        std::set<int> lent;
        // The skill is drawn at random, so many rolls are needed to see each possible one. The
        // last three fields are the skill levels, 11 for skill 1 up to 13 for skill 3, which ties
        // the level to the skill drawn.
        for (int roll = 0; roll < 200; ++roll) {
            const struct_assist assistant = assistFromString(formatText("7,Pip,1,0,4,9,%d,11,12,13", star));
            EXPECT_EQ(assistant.skillLevel, 10 + assistant.skill);
            lent.insert(assistant.skill);
        }
        EXPECT_EQ(lent.size(), skills) << star;
    }
}

TEST_F(CampaignTest, ARewardCardShowsAnAmountOnlyForWhatStacks) {
    EXPECT_EQ(BonusItem::create("4,0,500")->getAmount(), 500);
    // The 7 in the amount's place is not reported as an amount for this kind of reward.
    EXPECT_EQ(BonusItem::create("0,1,7,2")->getAmount(), 0);
    EXPECT_NE(BonusItem::create("0,1,7,2")->getIcon(), nullptr);
    // A card is created even for a kind that has no icon, so getIcon() can be null on a valid
    // card.
    EXPECT_EQ(BonusItem::create("6,0,30")->getIcon(), nullptr);
}

}  // namespace
