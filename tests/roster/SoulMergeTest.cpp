/*
 * Tests the rules of merging souls without a screen: the order of the cards, when a soul is ready,
 * what a merge changes and when an offer is turned down. A merge is applied to the soul, the bag
 * and the player's counts together, and a listener records the state at the moment of each
 * announcement.
 */
#include "core/Events.h"
#include "core/Format.h"
#include "engine/events/Listener.h"
#include "model/PlayerWriter.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "roster/souls/SoulMerge.h"
#include "tests/model/ModelTest.h"

namespace {

/// Soul 1 makes a hero of 30 souls for 500 gold; soul 112 a soldier of 15 souls for 200.
class SoulMergeTest : public ModelTest {
protected:
    static Soul* soul(int mid, int amount) { return Soul::create(Item::create(kItemSoul, mid, amount)); }
};

TEST_F(SoulMergeTest, TheSoulsNearestToAMergeComeFirst) {
    // Owned, needed: 12 of 10 misses -2, 0 of 5 misses 5. Ties may change places.
    struct Card {
        char name;
        int missing;
    };
    std::vector<Card> cards{{'a', 5}, {'b', -2}, {'c', 3}, {'d', 3}, {'e', 0}};
    soul_merge::sortSoulItems(cards, [](const Card& card) { return card.missing; });
    std::string order;
    for (const Card& card : cards) order += card.name;
    // Cards c and d both miss 3 and come out swapped. The expected text fixes that too: a stable
    // sort would give "becda" and fail here.
    EXPECT_EQ(order, "bedca");

    // Soul 1 needs 30, so 12 leave 18 missing. Soul 112 is ready at exactly 15, and a null soul is
    // never ready.
    EXPECT_EQ(soul_merge::missing(soul(1, 12)), 18);
    EXPECT_TRUE(soul_merge::isReady(soul(112, 15)));
    EXPECT_FALSE(soul_merge::isReady(soul(112, 14)));
    EXPECT_FALSE(soul_merge::isReady(nullptr));
}

TEST_F(SoulMergeTest, AMergeSpendsTheSoulsAndLeavesTheRosterToBeLoaded) {
    ItemManager::getInstance()->loadItems(kItemSoul);
    answer("loaditem;0;2;3,0,1,60;3,0,112,15");
    PlayerWriter(player()).setHeroNum(4);
    PlayerWriter(player()).setSoldierNum(9);
    // Each merge is announced once, with its gold, bag and roster already changed.
    std::vector<std::string> announced;
    // Declared after the vector that its handler writes to, so it is destroyed first.
    const Subscription listening = subscribe(events::kUpdatePlayer, [&](Event*) {
        const ItemManager* bag = ItemManager::getInstance();
        announced.push_back(formatText("gold %d souls %d/%d units %d/%d", player()->getGold(),
                                       bag->getItem(kItemSoul, 1)->amount, bag->getItem(kItemSoul, 112)->amount,
                                       player()->getHeroNum(), player()->getSoldierNum()));
    });

    Soul* hero = soul(1, 60);
    // The second argument is the gold that the player has afterwards, not the price.
    soul_merge::apply(hero, 700);
    EXPECT_EQ(player()->getGold(), 700);
    EXPECT_EQ(hero->getAmount(), 30);
    EXPECT_EQ(ItemManager::getInstance()->getItem(kItemSoul, 1)->amount, 30);
    // The 30 souls left are exactly enough for another merge.
    EXPECT_TRUE(soul_merge::isReady(hero));
    EXPECT_EQ(player()->getHeroNum(), 5);
    EXPECT_TRUE(player()->getHeroDirty());
    EXPECT_EQ(player()->getSoldierNum(), 9);

    Soul* soldier = soul(112, 15);
    soul_merge::apply(soldier, 500);
    EXPECT_EQ(soldier->getAmount(), 0);
    // A used-up soul keeps its entry in the bag with an amount of 0.
    EXPECT_EQ(ItemManager::getInstance()->getItem(kItemSoul, 112)->amount, 0);
    EXPECT_EQ(player()->getSoldierNum(), 10);
    EXPECT_TRUE(player()->getSoldierDirty());
    EXPECT_THAT(announced, ElementsAre("gold 700 souls 30/15 units 5/9", "gold 500 souls 30/0 units 5/10"));
}

TEST_F(SoulMergeTest, ShortGoldAsksNothing) {
    // One gold short of the price, while the 30 souls suffice, so gold alone stands in the way.
    PlayerWriter(player()).setGold(499);
    bool asked = false;
    soul_merge::offer(nullptr, soul(1, 30), [&] { asked = true; });
    EXPECT_EQ(takeToast(), "tip_gold_insufficient");
    EXPECT_FALSE(asked);
}

}  // namespace
