/*
 * Plays purchases, summons, the merchant and friend room against the server as one signed-in
 * account, and checks the semicolon-separated replies. Field 0 of a reply is the command's name
 * and field 1 its code, 0 for success; balances and offers follow by position. The requests of a
 * test share one balance and one clock, so an expectation depends on the requests before it.
 */
#include <gmock/gmock.h>

#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

using testing::StartsWith;

constexpr int64_t kDay = 24 * 3600;

/// The veteran, signed in: VIP 6, rich, and with the merchant kept open by the VIP level.
class ShopServerTest : public ServerFixture {
protected:
    ShopServerTest() { enterAs(); }
};

TEST_F(ShopServerTest, GoodsKeepTheirDailyLimitUntilTheNextDay) {
    // Goods 4 are two Skill Scrolls a day for 25 diamonds each.
    const std::vector<std::string> first = fields("buyitem", "0;4");
    // Asserted rather than expected, because the lines below index into the reply and must not run
    // past a shorter one.
    ASSERT_EQ(first.size(), 9U);
    EXPECT_EQ(first[1], "0");
    EXPECT_EQ(first[6], "1");
    const int diamonds = std::stoi(first[3]);
    EXPECT_THAT(game("buyitem", "0;4"), StartsWith("buyitem;0;"));
    EXPECT_EQ(game("buyitem", "0;4"), "buyitem;99");
    EXPECT_EQ(game("loadbuyrecord"), "loadbuyrecord;0;1;4,2");
    // The balance was noted after the first scroll was paid for, so only the second one's 25
    // diamonds are missing. The refused third costs nothing.
    EXPECT_EQ(fields("loadsecretshop", "0")[2], std::to_string(diamonds - 25));

    now += kDay;
    EXPECT_EQ(game("loadbuyrecord"), "loadbuyrecord;0;0");
    EXPECT_THAT(game("buyitem", "0;4"), StartsWith("buyitem;0;"));
    EXPECT_EQ(game("buyitem", "0;99"), "buyitem;100");
}

TEST_F(ShopServerTest, OneSingleSummonOfEachCurrencyIsFreeAtATime) {
    const std::vector<std::string> free = fields("summon", "1;2");
    ASSERT_EQ(free.size(), 6U);
    const int gold = std::stoi(free[2]);
    EXPECT_EQ(free[4], "1");
    EXPECT_THAT(game("loadfreesummontime"), StartsWith("loadfreesummontime;0;14400;0"));

    const std::vector<std::string> paid = fields("summon", "1;2");
    // The free summon's reply tells the gold that was left, so the paid one must show 200 less.
    // Ten at once then take 1800, not 10 × 200 = 2000.
    EXPECT_EQ(std::stoi(paid[2]), gold - 200);
    const std::vector<std::string> ten = fields("summon", "10;2");
    ASSERT_EQ(ten.size(), 15U);
    EXPECT_EQ(std::stoi(ten[2]), gold - 200 - 1800);

    EXPECT_EQ(game("summon", "3;2"), "summon;100");
    EXPECT_EQ(game("summon", "1;3"), "summon;100");
}

TEST_F(ShopServerTest, TheMerchantSellsEachOfferOnceAndRenewsForDiamonds) {
    const std::vector<std::string> page = fields("loadsecretshop", "0");
    ASSERT_EQ(page.size(), 12U);
    EXPECT_EQ(page[5], "6");
    const int diamonds = std::stoi(page[2]);
    const std::string offer = split(page[6], ',')[0];

    EXPECT_THAT(game("buyitem", "1;" + offer), StartsWith("buyitem;0;"));
    EXPECT_EQ(game("buyitem", "1;" + offer), "buyitem;99");
    // The last of these parts marks the offer as sold; the offer itself stays on the page.
    EXPECT_EQ(split(fields("loadsecretshop", "0")[6], ',')[5], "1");

    const std::vector<std::string> renewed = fields("loadsecretshop", "2");
    EXPECT_LT(std::stoi(renewed[2]), diamonds);
    EXPECT_NE(split(renewed[6], ',')[0], offer);
    // The code tells the cases apart: 99 for an offer still listed but already bought, 101 for one
    // that the renewal took away.
    EXPECT_EQ(game("buyitem", "1;" + offer), "buyitem;101");
}

TEST_F(ShopServerTest, FriendRoomIsBoughtUpToItsLimit) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(game("expandfriend"), "expandfriend;0");
    EXPECT_EQ(game("expandfriend"), "expandfriend;52");
}

}  // namespace
}  // namespace devserver
