#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

using testing::StartsWith;

/// The veteran's gear: ids 24 to 29 are the plain pieces of positions 1 to 6, 30 to 33 the Lionheart set and 34 the
/// Star Wand. Hero 1 leads the first team; the account has level 30 and 500000 gold.
class GearServerTest : public ServerFixture {
protected:
    GearServerTest() { enterAs(); }

    nlohmann::json veteran() const { return server->account("veteran"); }
    void edit(const nlohmann::json& patch) { ASSERT_TRUE(server->editAccount("veteran", patch)); }

    nlohmann::json gear(int id) const {
        const nlohmann::json account = veteran();
        for (const nlohmann::json& piece : account["gears"]) {
            if (piece["id"] == id) return piece;
        }
        return nullptr;
    }
    /// Stacks are stored as [mid, amount] pairs.
    static int stock(const nlohmann::json& stacks, int mid) {
        for (const nlohmann::json& stack : stacks) {
            if (stack[0] == mid) return stack[1];
        }
        return 0;
    }
    int gold() const { return veteran()["gold"]; }
};

TEST_F(GearServerTest, APieceMakesWayForTheNewOneInItsPosition) {
    EXPECT_EQ(game("putongear", "24;1;900"), "putongear;0;24;1;0");
    EXPECT_EQ(game("putongear", "30;1;950"), "putongear;0;30;1;24");
    EXPECT_EQ(gear(24)["heroId"], 0);
    EXPECT_EQ(gear(30)["heroId"], 1);
    EXPECT_EQ(veteran()["power"], 950);

    EXPECT_EQ(game("putongear", "30;0;900"), "putongear;0;30;0;0");
    EXPECT_EQ(game("putongear", "30;999;900"), "putongear;101");
    EXPECT_EQ(game("putongear", "999;1;900"), "putongear;101");
    EXPECT_EQ(gear(30)["heroId"], 0);
}

TEST_F(GearServerTest, UpgradesCostGoldAndStopAtThePlayersLevel) {
    // A star 1 weapon: level 1 costs 75 gold and level 2 costs 100.
    EXPECT_EQ(game("upgradegear", "24;900"), "upgradegear;0;24;1;499925;9000");
    edit({{"gold", 175}});
    EXPECT_EQ(game("upgradegearmax", "24;900"), "upgradegearmax;0;24;2;75;9000");
    EXPECT_EQ(game("upgradegearmax", "24;900"), "upgradegearmax;32");
    EXPECT_EQ(gear(24)["level"], 2);

    edit({{"gold", 1'000'000}, {"level", 3}});
    EXPECT_EQ(game("upgradegearmax", "24;900"), "upgradegearmax;0;24;3;999875;9000");
    EXPECT_EQ(game("upgradegear", "24;900"), "upgradegear;61");
    EXPECT_EQ(gold(), 999'875);
}

TEST_F(GearServerTest, FragmentsMakeAPieceOnlyWhenThereAreEnough) {
    const std::string reply = game("mergegear", "16");
    ASSERT_THAT(reply, StartsWith("mergegear;0;"));
    const int id = std::stoi(split(reply, ';').at(2));
    EXPECT_EQ(gear(id)["mid"], 16);
    EXPECT_EQ(stock(veteran()["fragments"], 16), 2);

    EXPECT_EQ(game("mergegear", "16"), "mergegear;60");
    EXPECT_EQ(game("mergegear", "22"), "mergegear;60");
    EXPECT_EQ(stock(veteran()["fragments"], 22), 12);
}

TEST_F(GearServerTest, OnlyUnwornPiecesAreSoldAndARefusalSellsNone) {
    game("putongear", "24;1;900");
    EXPECT_EQ(game("sellgears", "25,24"), "sellgears;63");
    EXPECT_EQ(game("sellgears", "25,25"), "sellgears;101");
    EXPECT_FALSE(gear(25).is_null());

    // A star 1 helm at level 0 and a star 2 armour at level 0.
    EXPECT_EQ(game("sellgears", "25,26"), "sellgears;0;500500");
    EXPECT_TRUE(gear(25).is_null());
    EXPECT_TRUE(gear(26).is_null());
}

TEST_F(GearServerTest, AKeyOpensItsChestAndBothAreUsedUp) {
    const std::vector<std::string> fields = split(game("useconsumable", "14"), ';');
    ASSERT_EQ(fields.size(), 5U);
    EXPECT_EQ(fields[1], "0");
    EXPECT_EQ(fields[3], "4");
    EXPECT_EQ(split(fields[4], ',').size(), 4U);
    EXPECT_EQ(stock(veteran()["consumables"], 13), 4);
    EXPECT_EQ(stock(veteran()["consumables"], 14), 4);

    edit({{"consumables", {{11, 0}, {12, 1}, {10, 3}}}});
    EXPECT_EQ(game("useconsumable", "12"), "useconsumable;65");
    EXPECT_EQ(game("useconsumable", "10"), "useconsumable;64");
    EXPECT_EQ(game("useconsumable", "1"), "useconsumable;101");
    EXPECT_EQ(stock(veteran()["consumables"], 12), 1);
}

TEST_F(GearServerTest, UsingAConsumableAnswersTheNewTotal) {
    const int energy = veteran()["energy"];
    EXPECT_EQ(game("useconsumable", "1"), "useconsumable;0;1;4;" + std::to_string(energy + 20));
    EXPECT_EQ(game("useconsumable", "3"), "useconsumable;0;3;4;502000");
    edit({{"protectedUntil", 0}});
    EXPECT_EQ(game("useconsumable", "9"), "useconsumable;0;9;4;28800");
}

TEST_F(GearServerTest, PilesAreSoldByKindAndAWrongRequestSellsNothing) {
    EXPECT_EQ(game("sellconsumable", "2;3,5;10,2"), "sellconsumable;0;505200");
    EXPECT_EQ(stock(veteran()["consumables"], 3), 0);
    EXPECT_EQ(stock(veteran()["consumables"], 10), 3);

    EXPECT_EQ(game("sellconsumable", "2;10,1"), "sellconsumable;100");
    EXPECT_EQ(game("sellconsumable", "2;10,1;1,6"), "sellconsumable;101");
    EXPECT_EQ(game("sellconsumable", "1;10,-1"), "sellconsumable;100");
    EXPECT_EQ(game("sellconsumable", "1;10,0"), "sellconsumable;0;505200");
    EXPECT_EQ(stock(veteran()["consumables"], 10), 3);
    EXPECT_EQ(gold(), 505'200);
}

}  // namespace
}  // namespace devserver
