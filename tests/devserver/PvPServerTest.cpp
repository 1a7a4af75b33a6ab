#include <gmock/gmock.h>

#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

using testing::StartsWith;

// The veteran's seeded base: the castle (level 3), an arrow tower on place 3, a cannon tower on 9, a frost tower on
// 11 and a gem tower with gem 2 on 10. Places 0, 6, 7, 13 to 15, 19 and 20 are locked at castle level 3.
constexpr auto kCastle = "2";
constexpr auto kArrowTower = "3";
constexpr auto kFrostTower = "5";
constexpr auto kGemTower = "6";

/// The seeded world, with the veteran signed in.
class PvPServerTest : public ServerFixture {
protected:
    PvPServerTest() { enterAs(); }

    /// The building records of the veteran's base, the castle first.
    std::vector<std::string> buildings() const {
        const std::vector<std::string> reply = fields("loadpvpinfo");
        const int count = std::stoi(reply.at(5));
        return {reply.begin() + 6, reply.begin() + 6 + count};
    }
};

TEST_F(PvPServerTest, ATowerGoesOnlyOnAFreeOpenPlaceAndCostsItsPrice) {
    EXPECT_EQ(game("addbuilding", "2;3"), "addbuilding;76");
    EXPECT_EQ(game("addbuilding", "2;0"), "addbuilding;76");
    EXPECT_EQ(game("addbuilding", "2;21"), "addbuilding;76");
    EXPECT_EQ(game("addbuilding", "1;2"), "addbuilding;78");

    const std::vector<std::string> before = fields("loadpvpinfo");
    const std::vector<std::string> built = fields("addbuilding", "2;2");
    ASSERT_EQ(built.size(), 11U);
    EXPECT_EQ(built[1], "0");
    EXPECT_EQ(built[3], "2") << "the kind";
    EXPECT_EQ(built[4], "2") << "the place";
    EXPECT_EQ(built[7], "499500") << "the gold after the price of 500";
    EXPECT_EQ(std::vector(built.end() - 2, built.end()), std::vector(before.end() - 2, before.end()))
        << "the question before building names only the gold: a new tower takes no wood or stone";
    EXPECT_EQ(buildings().size(), 6U);
}

TEST_F(PvPServerTest, MovesKeepEveryTowerOnItsOwnOpenPlace) {
    EXPECT_EQ(game("savebuildings", "4;3,9;4,3;5,11;6,10"), "savebuildings;0");
    EXPECT_EQ(buildings()[1], "3,2,3,9,0") << "the arrow tower moved to the cannon tower's place";
    EXPECT_EQ(buildings()[2], "4,3,2,3,0");

    EXPECT_EQ(game("savebuildings", "4;3,9;4,9;5,11;6,10"), "savebuildings;76") << "two on one place";
    EXPECT_EQ(game("savebuildings", "4;3,0;4,3;5,11;6,10"), "savebuildings;76") << "a locked place";
    EXPECT_EQ(game("savebuildings", "3;3,9;4,3;5,11"), "savebuildings;76") << "a tower left out";
    EXPECT_EQ(buildings()[1], "3,2,3,9,0") << "refusals change nothing";
}

TEST_F(PvPServerTest, AnUpgradedCastleOpensPlacesAndARecycledTowerPaysBack) {
    EXPECT_THAT(game("upgradebuilding", kCastle), StartsWith("upgradebuilding;0;"));
    EXPECT_EQ(buildings()[0], "2,1,4");
    EXPECT_THAT(game("addbuilding", "3;0"), StartsWith("addbuilding;0;"));

    EXPECT_EQ(game("destroybuilding", kCastle), "destroybuilding;78");
    const std::vector<std::string> recycled = fields("destroybuilding", kFrostTower);
    ASSERT_EQ(recycled.size(), 7U);
    EXPECT_EQ(game("destroybuilding", kFrostTower), "destroybuilding;74");
}

TEST_F(PvPServerTest, OnlyTheGemTowerTakesAGemAndOnlyANewOne) {
    EXPECT_EQ(game("setgem", std::string(kArrowTower) + ";1"), "setgem;78");
    EXPECT_EQ(game("setgem", std::string(kGemTower) + ";2"), "setgem;83");
    EXPECT_EQ(game("setgem", std::string(kGemTower) + ";9"), "setgem;83");
    EXPECT_THAT(game("setgem", std::string(kGemTower) + ";1"), StartsWith("setgem;0;3000;497000;"));
    EXPECT_EQ(buildings()[4], "6,6,3,10,1");
}

TEST_F(PvPServerTest, TheDefenceTeamNeedsAHeroAndTheRestCostsDiamonds) {
    EXPECT_EQ(game("setdefendteam", "3"), "setdefendteam;103");
    EXPECT_EQ(game("setdefendteam", "1"), "setdefendteam;0");
    EXPECT_EQ(game("resetpvpcd", "0"), "resetpvpcd;0;0;8980");
    EXPECT_EQ(game("resetpvpcd", "1"), "resetpvpcd;0;1;8960");
    EXPECT_EQ(game("resetpvpcd", "2"), "resetpvpcd;100");
}

TEST_F(PvPServerTest, AnotherBaseCountsItsDefendersTowersAndLoot) {
    const std::vector<std::string> magnus = fields("loadbuildingsbyid", "1013;1");
    ASSERT_GT(magnus.size(), 8U);
    EXPECT_EQ(magnus[1], "0");
    EXPECT_EQ(magnus[2], "1") << "the loot flag comes back";
    EXPECT_EQ(magnus[4], "Magnus");
    const int soldiers = std::stoi(magnus.at(8));
    const int gears = std::stoi(magnus.at(9 + soldiers));
    const int buildings = std::stoi(magnus.at(10 + soldiers + gears));
    EXPECT_EQ(soldiers, 4);
    EXPECT_EQ(magnus.size(), static_cast<size_t>(11 + soldiers + gears + buildings + 5));
    EXPECT_EQ(game("loadbuildingsbyid", "99999;0"), "loadbuildingsbyid;101");
}

}  // namespace
}  // namespace devserver
