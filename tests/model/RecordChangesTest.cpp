// The answers that change the account's records and its totals at once: each change is made whole before it is
// announced, and announced once, so that whoever redraws on the announcement sees the records and the totals together.

#include <functional>

#include "core/Events.h"
#include "core/Format.h"
#include "engine/events/Listener.h"
#include "model/PlayerWriter.h"
#include "model/RecordChanges.h"
#include "model/bag/Consumable.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/pvp/TowerModel.h"
#include "model/social/Mail.h"
#include "model/units/Hero.h"
#include "tests/model/ModelTest.h"

namespace {

using ::testing::ElementsAre;

/// Heroes 1, 2 and 3 of kind 1 with two stars; weapon 71 at level 1; 3 of material 17; 5 apples; 100 gold and 50
/// diamonds.
class RecordChangesTest : public ModelTest {
protected:
    RecordChangesTest() {
        receive("loadgears;0;1;71,1,0,1");
        // The materials arrive as the answer to a request, so loadItems() has to ask before
        // answer() delivers the record, which ends in material 17 and its amount 3.
        bag()->loadItems(kItemMaterial);
        answer("loaditem;0;1;2,9,17,3");
        // The rows cover both stars that the heroes have in these tests: 2 when they are made, and
        // 3 once enhanceUnit() has raised one.
        setTable("hero",
                 "mid;star;race;atype;leadership;hp;hpdiff;mp;mpdiff;damage;damagediff;defence;defencediff;"
                 "defencemage;defencemagediff;price;pricediff\n"
                 "1;2;1;1;6;1000;50;90;1;100;10;30;2;22;1;200;20\n1;3;1;1;6;1500;50;90;1;150;10;30;2;22;1;200;20");
        receive("loadconsumables;0;1;1,5,0");
        Array* heroes = Array::create();
        for (int id = 1; id <= 3; ++id) heroes->add(Hero::createWithString(formatText("%d,0,1,0,1,2,1,1,1,0", id)));
        PlayerWriter writer(player());
        writer.setHeros(heroes);
        // The count is written apart from the roster and read apart from it too, through
        // getHeroNum() and heroIds(). Both have to start at 3, or the counts expected after a
        // change would be off from the beginning.
        writer.setHeroNum(3);
        writer.setGold(100);
        writer.setCrystal(50);
    }

    static ItemManager* bag() { return ItemManager::getInstance(); }
    static Hero* hero(int id) { return player()->findHeroById(id); }
    // The record is expected to outlast its last piece: once the material is spent this still
    // finds it and reads an amount of 0, so getItem() must not give null there.
    static int material() { return bag()->getItem(kItemMaterial, 17)->amount; }
    static auto heroIds() { return each<Hero>(player()->getHeros(), &Hero::getId); }

    /// What `seen` gave at each announcement that `change` made.
    static std::vector<std::string> announcements(const std::function<void()>& change,
                                                  const std::function<std::string()>& seen) {
        // One line is added per announcement, so the size of the result tells how often a change
        // announced itself and the text tells what a listener saw at that moment. A change that
        // announces twice gives two lines and fails an ElementsAre() with one. State that is set
        // only after the announcement shows its old value.
        std::vector<std::string> lines;
        // The callback writes to `lines` by reference, so the subscription is declared after it
        // and is destroyed before it. It is held in a local to last through change().
        const Subscription listening = subscribe(events::kUpdatePlayer, [&](Event*) { lines.push_back(seen()); });
        change();
        return lines;
    }
};

// Level 4, exp 30 and gold 80 are handed over as new totals, while the roster and its count are
// worked out from the units offered: 3 - 2 = 1. The list is built before the feeding, while heroes
// 2 and 3 can still be found by id. The sale then gets the same list again: gold becomes 90, but
// the count stays at 1 instead of falling to -1.
TEST_F(RecordChangesTest, TheRosterChangesWithItsGoldAndIsAnnouncedOnce) {
    const Units offered{hero(2), hero(3)};
    EXPECT_THAT(announcements([&] { account::feedUnit(hero(1), 4, 30, 80, true, offered); },
                              [] {
                                  return formatText("level %d exp %d gold %d heroes %d count %d", hero(1)->getLevel(),
                                                    hero(1)->getExp(), player()->getGold(),
                                                    static_cast<int>(heroIds().size()), player()->getHeroNum());
                              }),
                ElementsAre("level 4 exp 30 gold 80 heroes 1 count 1"));

    // A unit that is no longer in the roster does not lower its count again.
    EXPECT_THAT(
        announcements([&] { account::sellUnits(true, offered, 90); },
                      [] { return formatText("gold %d count %d", player()->getGold(), player()->getHeroNum()); }),
        ElementsAre("gold 90 count 1"));
}

// The steps share one account, so each expected line starts from what the previous step left.
// Material 17 goes 3 - 2 = 1, 1 - 1 = 0, 0 + 2 = 2 and 2 + 1 = 3; the hero count goes 3 - 1 = 2
// and 2 + 1 = 3. Moving or removing a step changes the numbers of those after it.
TEST_F(RecordChangesTest, EachChangeOfTheBagIsMadeBeforeItIsAnnounced) {
    EXPECT_THAT(announcements(
                    [] {
                        account::raiseSkill(hero(1), 1, 3, 70, {{17, 2}});
                    },
                    [] {
                        return formatText("skill %d material %d gold %d", hero(1)->getSkillLevel(1), material(),
                                          player()->getGold());
                    }),
                ElementsAre("skill 3 material 1 gold 70"));

    const Units spent{hero(3)};
    EXPECT_THAT(announcements(
                    [&] {
                        account::enhanceUnit(hero(1), 3, 60, true, spent, {{17, 1}});
                    },
                    [] {
                        return formatText("star %d material %d gold %d heroes %d", hero(1)->getStar(), material(),
                                          player()->getGold(), static_cast<int>(heroIds().size()));
                    }),
                ElementsAre("star 3 material 0 gold 60 heroes 2"));

    // The 4 is the amount left and not the amount eaten: 5 apples become 4, where eating 4 would
    // leave 1. The 42 likewise becomes the energy itself.
    EXPECT_THAT(announcements([] { account::useConsumable(1, 4, account::ConsumableGain::kEnergy, 42); },
                              [] {
                                  const Consumable* apples = bag()->getItems(kItemConsumable)->at<Consumable>(0);
                                  return formatText("energy %d apples %d", player()->getEnergy(), apples->getAmount());
                              }),
                ElementsAre("energy 42 apples 4"));

    // Goods and draws are credited without announcing each: the purchase or the summon announces them all.
    EXPECT_THAT(announcements([] { account::takeGoods({.gold = 10}, kItemMaterial, 17, 2, 0); },
                              [] { return formatText("material %d gold %d", material(), player()->getGold()); }),
                ElementsAre("material 2 gold 10"));
    // The flag has to be raised first, or the 0 expected after the summon would not show that
    // takeSummon() cleared it.
    PlayerWriter(player()).set_free_diamond(true);
    const std::vector<Reward> draws{{kItemMaterial, 17, 1, 0}, {kItemHero, 1, 1, 2}};
    EXPECT_THAT(announcements([&] { account::takeSummon({.diamonds = 40}, draws, true); },
                              [] {
                                  return formatText("material %d heroes %d diamonds %d free %d", material(),
                                                    player()->getHeroNum(), player()->getCrystal(),
                                                    player()->get_free_diamond());
                              }),
                ElementsAre("material 3 heroes 3 diamonds 40 free 0"));
}

// The gear's level is given as a new value, 1 to 5, as are the gold and diamonds left. One weapon
// was loaded, so selling it empties the list; `weapon` is a plain pointer and is not read after
// that sale.
TEST_F(RecordChangesTest, GearStagesAndBuildingsChangeWithTheirTotals) {
    Gear* weapon = GearManager::getInstance()->getGears()->at<Gear>(0);
    EXPECT_THAT(announcements([&] { account::upgradeGear(weapon, 5, {.gold = 40, .diamonds = 45}); },
                              [&] {
                                  return formatText("level %d gold %d diamonds %d", weapon->getLevel(),
                                                    player()->getGold(), player()->getCrystal());
                              }),
                ElementsAre("level 5 gold 40 diamonds 45"));

    EXPECT_THAT(announcements([] { account::resetEliteStage(1, 2, 1, 30); },
                              [] { return formatText("diamonds %d", player()->getCrystal()); }),
                ElementsAre("diamonds 30"));
    // The reset is booked under the same pair, 1 and 2, that the call named, and its count reads
    // 1.
    EXPECT_EQ(StageRecordManager::getInstance()->getStageResetTimes(kDungeonElite, 1, 2), 1);

    // The castle goes from level 1 to level 2, so the table has a row for both. It counts as a
    // castle although the iscastle column holds 0 in both rows.
    setTable("building",
             "mid;level;star;iscastle;hp;castCD;upgraderes;recycleres;buildplaces\n"
             "1;1;1;0;900;{7,9};;;(3,10)\n1;2;2;0;1500;{7,9};;;(0,20,21,-1)");
    EXPECT_THAT(announcements([&] { account::sellGears({weapon}); },
                              [] { return formatText("gears %d", GearManager::getInstance()->getGears()->count()); }),
                ElementsAre("gears 0"));

    TowerModel* castle = TowerModel::createWithString("9,1,1,0");
    ASSERT_TRUE(castle->isCastle());
    // No new level is passed: the upgrade raises the building from 1 to 2 itself and carries the
    // castle's level over to the player, while gold and wood are set to the totals given.
    EXPECT_THAT(announcements([&] { account::upgradeBuilding(castle, {.gold = 20, .wood = 7}); },
                              [&] {
                                  return formatText("level %d castle %d gold %d wood %d", castle->getLevel(),
                                                    player()->getCastleLevel(), player()->getGold(),
                                                    player()->getWood());
                              }),
                ElementsAre("level 2 castle 2 gold 20 wood 7"));
}

// A mail's attachments, a mission's or a day's rewards and a castle battle's result: each was announced once for
// each reward, or not at all, and then again by the screen.
TEST_F(RecordChangesTest, ClaimedRewardsAndACastleBattlesResultAreAnnouncedOnceWhole) {
    const RefPtr<Mail> mail = Mail::create("5,0,1,1,0,1");
    const std::vector<Reward> attachments{{kItemGold, 0, 30, 0}, {kItemDiamond, 0, 5, 0}, {kItemMaterial, 17, 2, 0}};
    // Rewards are added to what the account has, unlike the totals of the other calls: gold 100 +
    // 30 = 130, diamonds 50 + 5 = 55, material 3 + 2 = 5. The three attachments still make a
    // single announcement, by which time the mail's own state is 2.
    EXPECT_THAT(announcements([&] { account::claimMail(mail.get(), attachments); },
                              [&] {
                                  return formatText("state %d gold %d diamonds %d material %d",
                                                    mail->getAttachmentState(), player()->getGold(),
                                                    player()->getCrystal(), material());
                              }),
                ElementsAre("state 2 gold 130 diamonds 55 material 5"));

    EXPECT_THAT(announcements(
                    [] {
                        account::takeRewards({{kItemGold, 0, 20, 0}, {kItemHero, 1, 1, 2}});
                    },
                    [] { return formatText("gold %d heroes %d", player()->getGold(), player()->getHeroNum()); }),
                ElementsAre("gold 150 heroes 4"));

    // Here the gold is a total again: the account holds 150 after the rewards above, and 500
    // replaces it where adding would give 650.
    EXPECT_THAT(announcements([] { account::takePvPResult(4, 3, 9, {.gold = 500, .honor = 12}); },
                              [] {
                                  return formatText("ranking %d ladder %d loot %d gold %d honour %d",
                                                    player()->getPvPRanking(), player()->getPvPTimes(),
                                                    player()->getLootTimes(), player()->getGold(),
                                                    player()->getHonor());
                              }),
                ElementsAre("ranking 4 ladder 3 loot 9 gold 500 honour 12"));
}

}  // namespace
