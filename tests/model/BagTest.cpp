/*
 * Tests what the account owns against a server whose answers are written by hand: worn gear and
 * its effect on the heroes, the bag with its kinds of item, souls and rewards. The managers send a
 * command, answer() replies to it and returns the command's text, and receive() delivers a reply
 * that the test did not ask for. Moves and lists take effect only when their whole reply has come,
 * so many tests read the state on both sides of answer(). The managers load a kind or the gear
 * list again after it was lost or dropped.
 */
#include "core/Events.h"
#include "core/Reply.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "model/PlayerWriter.h"
#include "model/Session.h"
#include "model/bag/Consumable.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tests/model/ModelTest.h"
#include "tutorial/Guide.h"

namespace {

/// Hero 1 leads the team and wears weapon 71 and helm 72. Hero 2 wears weapon 73.
class GearTest : public ModelTest {
protected:
    GearTest() {
        // The list keeps the order of the reply, so gear(0) is 71, gear(1) is 72 and gear(2) is
        // 73. The short record 74,6 in front is passed over; only a short last record counts as a
        // cut.
        receive("loadgears;0;4;74,6;71,1,0,1;72,2,0,1;73,7,0,2");
        PlayerWriter(player()).setHeros(Array::create({Hero::createWithString("1,0,1,0,1,2,1,1,1,0"),  //
                                                       Hero::createWithString("2,0,1,0,1,2,1,1,1,0")}));
        PlayerWriter(player()).setActiveHeroId(1);
    }

    static GearManager* cache() { return GearManager::getInstance(); }
    static Gear* gear(int index) { return cache()->getGears()->at<Gear>(index); }
    // The hero ids in list order, with 0 for a piece that nobody wears.
    static auto wearers() { return each<Gear>(cache()->getGears(), &Gear::getHeroId); }
    static int damageOf(int heroId) { return player()->findHeroById(heroId)->getDamage(); }
};

TEST_F(GearTest, WornGearCountsOnceHoweverOftenTheTableIsApplied) {
    Hero* hero = player()->getActiveHero();
    hero->applyConfig();
    // 1000 of the hero's own, 100 from the helm and 1000 from the set. A second applyConfig() that
    // added to the current value instead of starting from the table would count the gear twice.
    EXPECT_EQ(hero->getHp(), 1000 + 100 + 1000);
    EXPECT_EQ(cache()->getGearCordByHeroId(3, 1)->count(), 2);
}

TEST_F(GearTest, AMoveReportsTheResultingPowerAndWaitsForTheServer) {
    listenTo({events::kPutOnGear, events::kUpdateGearStatus});
    cache()->putOnGear(gear(2), 1);
    // putOnGear() only sends the command, so the wearers and the damage are still the old ones:
    // 100 of the hero's own, plus 30 from weapon 71 or 50 from weapon 73.
    EXPECT_THAT(wearers(), ElementsAre(1, 1, 2));
    EXPECT_EQ(damageOf(1), 130);
    EXPECT_EQ(damageOf(2), 150);

    // (150 * 30 + (9 + 5) * 40 + 1100) / 10: the new weapon breaks the set.
    EXPECT_EQ(answer("putongear;0;73;1;71"), "putongear;73;1;616");
    EXPECT_THAT(wearers(), ElementsAre(0, 1, 1));
    EXPECT_EQ(player()->getPower(), 616);
    EXPECT_EQ(damageOf(2), 100);
    EXPECT_THAT(takeEvents(), ElementsAre("event_put_on_gear", "event_update_gear_status"));

    cache()->takeOffGear(gear(2));
    // Hero 0 means nobody. Without a weapon the power is (100 * 30 + 14 * 40 + 1100) / 10 = 466.
    EXPECT_EQ(answer("putongear;0;73;0;0"), "putongear;73;0;466");
    EXPECT_EQ(damageOf(1), 100);
    // Two pieces are unworn now, but they are not filed as the gear of a hero 0.
    EXPECT_TRUE(cache()->getGearsByHeroId(0)->empty());
}

// No refusal of a move is told apart: an unknown code is as lost an answer as a cut one.
TEST_F(GearTest, AnUnknownOrCutReplyChangesNothingAndTheAccountAndListAreAskedForAgain) {
    // The second reply reports success but lacks the displaced piece. Each round starts from the
    // same state, since the list is loaded again at its end.
    for (const char* reply : {"putongear;4", "putongear;0;73;1"}) {
        cache()->putOnGear(gear(2), 1);
        EXPECT_EQ(answer(reply), "putongear;73;1;616") << reply;
        EXPECT_EQ(cache()->getGearsByHeroId(1)->count(), 2);
        EXPECT_EQ(cache()->getGearsByHeroId(2)->count(), 1);
        EXPECT_EQ(takeToast(), "Answer lost");
        // The server may have moved the piece all the same.
        EXPECT_EQ(answer("loadall;1"), "loadall");
        // The list was dropped, so this call returns null and at the same time sends the loadgears
        // that is answered next.
        EXPECT_EQ(cache()->getGears(), nullptr);
        EXPECT_EQ(answer("loadgears;0;4;74,6;71,1,0,1;72,2,0,1;73,7,0,2"), "loadgears");
        EXPECT_THAT(wearers(), ElementsAre(1, 1, 2));
    }
}

// A list cut at a record is no list: what is worn stays as the last whole list said, and the list is asked for again.
TEST_F(GearTest, AListCutInsideItsRecordsIsNoListAndIsAskedForAgain) {
    listenTo({events::kGearsLoaded});
    const int worn = damageOf(1);
    // The first reply announces three records and holds two; the second has its two, but the last
    // lacks half of its fields.
    for (const char* cut : {"loadgears;0;3;71,1,0,1;73,7,0,2", "loadgears;0;2;71,1,0,1;73,7"}) {
        receive(cut);
        EXPECT_EQ(takeToast(), "No network") << cut;
        EXPECT_TRUE(takeEvents().empty()) << cut;
        EXPECT_EQ(damageOf(1), worn) << cut;
        EXPECT_EQ(cache()->getGearsByHeroId(1)->count(), 2) << cut;
        // cachedGears() only looks, while getGears() also asks for a missing list. Asking in here
        // would send a command before the one load that is checked below.
        EXPECT_EQ(cache()->cachedGears(), nullptr) << cut;
    }

    EXPECT_EQ(cache()->getGears(), nullptr);
    EXPECT_EQ(answer("loadgears;0;2;71,1,0,1;73,7,0,2"), "loadgears");
    EXPECT_EQ(cache()->getGearsByHeroId(1)->count(), 1);
    EXPECT_EQ(cache()->getGears()->count(), 2);
    EXPECT_TRUE(sentNothing());
}

TEST_F(GearTest, SoldGearLeavesItsHeroAndARewardMakesTheListLoadAgain) {
    cache()->removeGears({gear(0)});
    // The loss of the weapon, 130 down to 100, is worked out on the spot, without a command.
    EXPECT_EQ(damageOf(1), 100);
    EXPECT_TRUE(sentNothing());

    // The sale page may hold the pieces of a list that was loaded again while it showed.
    const RefPtr<Gear> offered = gear(0);
    receive("loadgears;0;2;72,2,0,1;73,7,0,2");
    cache()->removeGears({offered});
    EXPECT_THAT(each<Gear>(cache()->getGears(), &Gear::getId), ElementsAre(73));
    EXPECT_TRUE(cache()->getGearsByHeroId(1)->empty());

    Reward{kItemGear, 1}.grant();
    // A reward names no single piece with its id, so the list is dropped and has to come from the
    // server.
    EXPECT_EQ(cache()->getGears(), nullptr);
    EXPECT_EQ(answer("loadgears;0;1;80,7,0,1"), "loadgears");
    // The new list replaces what all heroes wear: weapon 80 gives hero 1 its 50, and hero 2 loses
    // 73, which the list no longer has.
    EXPECT_EQ(damageOf(1), 150);
    EXPECT_EQ(damageOf(2), 100);
}

TEST_F(GearTest, TheTwoPropertiesAreTheFirstThatHaveAValue) {
    struct Case {
        int mid, index;
        bool perLevel;
        int value;
        const char* name;
    };
    // Helm 2 is made at 3 here and gives 130 HP, against 100 at 0 in the fixture. An index without
    // a property, such as the second of 7 or both of 3, gives 0 and an empty name.
    for (const Case& c : {Case{2, 0, false, 130, "HP"},
                          {2, 1, false, 11, "Def"},
                          {2, 1, true, 1, "Def"},
                          {6, 1, false, 12, "MDef"},
                          {7, 1, false, 0, ""},
                          {3, 0, false, 0, ""},
                          {3, 1, true, 0, ""}}) {
        const Gear* piece = Gear::create(c.mid, 3, 0, 0);
        EXPECT_EQ(piece->getPropertyValue(c.index, c.perLevel), c.value) << c.mid;
        EXPECT_EQ(piece->getPropertyName(c.index, c.perLevel), c.name) << c.mid;
    }
}

class BagTest : public ModelTest {
protected:
    static ItemManager* bag() { return ItemManager::getInstance(); }
    // Pairs of mid and amount in the order of the list.
    static auto contents(int kind) {
        return each<Item>(bag()->getItems(kind), [](Item* item) { return std::pair(item->mid, item->amount); });
    }
};

using ::testing::Pair;

TEST_F(BagTest, KindsLoadOneAtATimeAndAFailureFreesTheQueue) {
    listenTo({events::kItemsLoaded});
    // Only the first load goes out at once; the others wait for its answer. If the failure did not
    // free the queue, the materials and the consumables would never be asked for.
    for (const int kind : {kItemGearFragment, kItemMaterial, kItemConsumable}) bag()->loadItems(kind);
    EXPECT_EQ(answer("loaditem;-1"), "loaditem;8");
    EXPECT_EQ(takeToast(), "No network");
    EXPECT_EQ(answer("loaditem;0;2;2,9;2,9,17,3"), "loaditem;2");
    EXPECT_EQ(answer("loadconsumables;0;1;1,5,0"), "loadconsumables");

    // Null marks a kind that failed to load, as opposed to an empty list. Unlike getGears(), this
    // call does not send the load again.
    EXPECT_EQ(bag()->getItems(kItemGearFragment), nullptr);
    EXPECT_THAT(contents(kItemMaterial), ElementsAre(Pair(17, 3)));
    // Two events for three loads: the failed one announces nothing.
    EXPECT_THAT(takeEvents(), ElementsAre("event_items_loaded=container", "event_items_loaded=container"));

    // A kind that is already there is not asked for again.
    bag()->loadItems(kItemMaterial);
    EXPECT_TRUE(sentNothing());
}

// A list cut at a record or inside its last one is no list, rather than the whole of a smaller bag.
TEST_F(BagTest, AListCutInsideItsRecordsIsNoListAndIsAskedForAgain) {
    const struct {
        int kind;
        const char* cut;
        const char* whole;
    } kLists[] = {
        {kItemMaterial, "loaditem;0;2;2,0,17,3", "loaditem;0;2;2,0,17,3;2,0,18,1"},
        {kItemGearFragment, "loaditem;0;1;8,0", "loaditem;0;1;8,0,16,12"},
        {kItemConsumable, "loadconsumables;0;3;1,5,0;2,1,0", "loadconsumables;0;1;1,5,0"},
    };
    for (const auto& list : kLists) {
        bag()->loadItems(list.kind);
        const std::string command = answer(list.cut);
        EXPECT_EQ(takeToast(), "No network") << list.cut;
        EXPECT_EQ(bag()->getItems(list.kind), nullptr) << list.cut;
        bag()->loadItems(list.kind);
        // The same command goes out a second time, so the cut list neither counted as loaded nor
        // left its kind in flight.
        EXPECT_EQ(answer(list.whole), command) << list.cut;
        ASSERT_NE(bag()->getItems(list.kind), nullptr) << list.cut;
        EXPECT_EQ(bag()->getItems(list.kind)->count(), list.kind == kItemMaterial ? 2 : 1) << list.cut;
    }
}

TEST_F(BagTest, AListThatTimedOutInTheTutorialDoesNotHoldUpTheNextSignIn) {
    Director::getInstance()->pushScene(Scene::create());
    guide::guiding = true;
    bag()->loadItems(kItemMaterial);
    hangUp();
    // Long enough for the waiting command to time out; the assertion below makes sure that this
    // has ended the tutorial before the new session starts.
    step(21);
    ASSERT_FALSE(guide::guiding);

    Session::begin();
    bag()->loadItems(kItemMaterial);
    // The old load never got an answer. If it still counted as the one in flight, this load would
    // wait behind it and no command would be here to answer.
    EXPECT_EQ(answer("loaditem;0;1;2,0,1,4"), "loaditem;2");
    EXPECT_THAT(contents(kItemMaterial), ElementsAre(Pair(1, 4)));
}

TEST_F(BagTest, ConsumablesThatComeUnaskedLeaveTheKindInFlightAlone) {
    receive("loadconsumables;0;1;1,5,0");
    EXPECT_EQ(bag()->getConsumableCount(1), 5);

    bag()->loadItems(kItemMaterial);
    // Calls the handler directly, with the text that follows the command's name, while the
    // materials are still awaited. It must not end their load, or the answer below would not be
    // taken for them.
    bag()->onConsumablesLoaded(Reply::parse("0;1;1,6,0"));
    answer("loaditem;0;1;2,0,1,4");
    EXPECT_EQ(bag()->getConsumableCount(1), 6);
    EXPECT_THAT(contents(kItemMaterial), ElementsAre(Pair(1, 4)));
}

TEST_F(BagTest, TheSoulListEndsWithTheUnownedOnes) {
    bag()->loadItems(kItemSoul);
    answer("loaditem;0;2;3,0,112,3;3,0,999,1");
    // The owned souls come first, in the order of the reply, and then those of the table that the
    // account lacks, with amount 0.
    EXPECT_THAT(contents(kItemSoul), ElementsAre(Pair(112, 3), Pair(999, 1), Pair(1, 0)));

    // The change is added to the amount and stops at zero: 3 - 5 gives 0, and the soul keeps its
    // place. Taking from a soul that is not in the list, such as 7, adds no entry.
    bag()->updateItem(kItemSoul, 112, -5);
    bag()->updateItem(kItemSoul, 7, -1);
    EXPECT_THAT(contents(kItemSoul), ElementsAre(Pair(112, 0), Pair(999, 1), Pair(1, 0)));
}

TEST_F(BagTest, RewardsReachTheAccount) {
    receive("loadconsumables;0;1;1,5,0");
    bag()->loadItems(kItemMaterial);
    answer("loaditem;0;1;2,0,1,4");
    listenTo({events::kUpdatePlayer});

    const std::vector<Reward> rewards = Reward::parseList(
        "([4,0,100],[5,0,20],[6,0,3],[10,0,4],[11,0,5],[0,1,30,2],[1,12],[2,1,2],[2,2,1],[9,1,2],[9,2,2],[12,0,1])");
    for (const Reward& reward : rewards) reward.grant();

    const Player& p = *player();
    EXPECT_THAT((std::vector{p.getGold(), p.getCrystal(), p.getHonor(), p.getWood(), p.getStone(), p.getHeroNum(),
                             p.getSoldierNum()}),
                ElementsAre(100, 20, 3, 4, 5, 1, 1));
    EXPECT_TRUE(p.getHeroDirty() && p.getSoldierDirty());
    // Material 1 was there and grows from 4 to 6, while material 2 is new and gets an entry of its
    // own.
    EXPECT_THAT(contents(kItemMaterial), ElementsAre(Pair(1, 6), Pair(2, 1)));
    EXPECT_THAT(each<Consumable>(bag()->getItems(kItemConsumable), &Consumable::getAmount), ElementsAre(7));
    // Twelve rewards give twelve events, even the last one, whose kind is unknown.
    EXPECT_EQ(takeEvents().size(), 12u);

    // Here the number is the new amount and not a change, and a consumable at zero leaves the
    // list, unlike a soul.
    bag()->updateConsumable(1, 0);
    EXPECT_TRUE(bag()->getItems(kItemConsumable)->empty());
}

TEST_F(BagTest, EveryKindOfRewardHasAPictureANameAndADescription) {
    struct Case {
        const char* reward;
        const char* picture;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {"0,1,30,2", "hero1_l1_avatar.png", "Knight", "Brave"},
        {"1,12,1,3", "soldier12_l3_avatar.png", "Archer", "Sharp"},
        {"2,2,1", "item_border_4.png", "Pearl", "Shiny"},
        {"3,112,5", "ua_text_soul_small.png", "Archer Soul", "Sharp"},
        {"4,0,250", "item_mask.jpg", "Gold", "Gold x 250"},
        {"11,0,8", "8", "Stone", "Stone x 8"},
        {"7,2", "gear_2.png", "Helm", "Hard"},
        {"8,2,3", "gear_fragment_mask.png", "Helms", "Hard"},
        {"9,1,1", "consumable1.png", "Apple", "Crisp"},
    };
    for (const Case& c : cases) {
        const Reward reward = Reward::parse(c.reward);
        EXPECT_THAT(describeChildren(reward.icon()), ::testing::Contains(c.picture));
        EXPECT_EQ(describe(reward.nameLabel()), c.name);
        EXPECT_EQ(reward.description(), c.description);
    }
    for (const char* unknown : {"12,1,1", "-1", "3,999,1", "7,999"}) {
        EXPECT_EQ(describe(Reward::parse(unknown).icon()), "hero0_l1_avatar.png");
        EXPECT_EQ(Reward::parse(unknown).nameLabel(), nullptr);
    }
}

TEST_F(BagTest, ASoulsCardIsDarkenedUntilThereAreEnough) {
    // Only an item of the soul kind can become a Soul; anything else gives null.
    EXPECT_EQ(Soul::create(Item::create(kItemMaterial, 1)), nullptr);
    Soul* soul = Soul::create(Item::create(kItemSoul, 112, 12));
    EXPECT_EQ(soul->getHero(), nullptr);
    // Both calls give the same object, so the soldier is made once and kept.
    EXPECT_EQ(soul->getSoldier(), soul->getSoldier());

    // Each call builds a new sprite for the amount of that moment, so this one still shows 12 of
    // 15 after the amount has changed.
    const Sprite* wanting = soul->getIllustration();
    soul->setAmount(15);
    const Sprite* ready = soul->getIllustration();
    EXPECT_THAT(describeChildren(wanting), ElementsAre("", "Archer", "12/15"));
    for (const Node* caption : {wanting->getChildren()[1].get(), wanting->getChildren()[2].get()}) {
        EXPECT_EQ(caption->getAnchorPoint(), anchor::kCenter);
    }
    EXPECT_EQ(wanting->getChildren()[1]->getPosition(), (Point{57, -5}));
    EXPECT_EQ(wanting->getChildren()[2]->getPosition(), (Point{115, -5}));
    // The one child more is the dark cover, which goes once 15 of 15 are there.
    EXPECT_EQ(wanting->getChildren()[0]->getChildrenCount(), ready->getChildren()[0]->getChildrenCount() + 1);
}

}  // namespace
