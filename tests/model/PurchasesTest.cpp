// The prices that screens ask before they offer a purchase, and the readers of the answers, which both the shop and
// the campaign use.

#include "core/Events.h"
#include "core/NetManager.h"
#include "model/PlayerWriter.h"
#include "model/Purchases.h"
#include "tests/model/ModelTest.h"

namespace {

class PurchasesTest : public ModelTest {
protected:
    PurchasesTest() {
        setTable("system",
                 "key;value\nbuy_energy_cost;10,20,40\nplace_per_expand_friend;3\nplace_per_expand_hero;5\n"
                 "place_per_expand_soldier;10\ncost_per_expand_friend;15\ncost_per_expand_hero;25\n"
                 "cost_per_expand_soldier;35");
        PlayerWriter writer(player());
        writer.setLevel(1);
        writer.setCrystal(100);
        writer.setEnergy(5);
    }
};

// The price follows today's refills and stops at the last; an answer pays the price of the refill that it answers.
TEST_F(PurchasesTest, EnergyIsPaidAtTheRefillsPriceAndAnnouncedOnce) {
    EXPECT_EQ(purchase::energyPrice(), 10);
    listenTo({events::kUpdatePlayer});
    EXPECT_EQ(purchase::takeEnergy(Reply::parse("0;1")), Reply::kSuccess);
    EXPECT_EQ(takeEvents().size(), 1U);
    EXPECT_EQ(player()->getEnergy(), 60);
    EXPECT_EQ(player()->getCrystal(), 90);
    EXPECT_EQ(player()->getBuyEnergyTimes(), 1);
    EXPECT_EQ(purchase::energyPrice(), 20);

    PlayerWriter(player()).setBuyEnergyTimes(7);
    EXPECT_EQ(purchase::energyPrice(), 40);
}

// A refusal, or an answer cut short, changes nothing and gives its code for the screen to word.
TEST_F(PurchasesTest, ARefusedRefillChangesNothing) {
    listenTo({events::kUpdatePlayer});
    for (const char* answer : {"51", "0"}) {
        EXPECT_NE(purchase::takeEnergy(Reply::parse(answer)), Reply::kSuccess) << answer;
    }
    EXPECT_EQ(purchase::takeEnergy(Reply::parse("51")), 51);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(player()->getEnergy(), 5);
    EXPECT_EQ(player()->getCrystal(), 100);
    EXPECT_EQ(player()->getBuyEnergyTimes(), 0);
}

// An expansion's answer carries no totals: the room, the count bought and the diamonds are the account's own books.
TEST_F(PurchasesTest, EachExpansionAddsItsRoomAndPaysItsPrice) {
    EXPECT_EQ(purchase::takeFriendRoom(), 13);
    EXPECT_EQ(player()->getExpFriendTimes(), 1);
    EXPECT_EQ(player()->getCrystal(), 85);
    EXPECT_EQ(purchase::takeCampRoom(true), 20);
    EXPECT_EQ(purchase::takeCampRoom(false), 35);
    EXPECT_EQ(std::pair(player()->getExpHeroTimes(), player()->getExpSoldierTimes()), std::pair(1, 1));
    EXPECT_EQ(player()->getCrystal(), 85 - 25 - 35);
    // The caps follow the level and the expansions bought when the level is set again.
    PlayerWriter(player()).setLevel(1);
    EXPECT_EQ(player()->getHeroLimit(), 20);
}

}  // namespace
