/*
 * Builds shop cells from rows of the shop table and from merchant offers, then checks prices,
 * limits and buttons through the cell's getters and its named child nodes. A consumable's limit
 * also depends on the player's VIP level, which belongs to a shared player, so a test sets the
 * level before it creates the cell and the fixture resets it afterwards.
 */
#include <fmt/format.h>

#include "features/shop/ShopItem.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "tests/ui/UiTest.h"

namespace {

class ShopItemTest : public UiTest {
protected:
    // Runs after each test, even one with failed expectations. A VIP level left at 1 would change
    // the limits that the next consumable cell shows.
    ~ShopItemTest() override {
        PlayerWriter(Player::getInstance()).setVIP(0);
        configs()->clearCaches();
    }

    /// A row of the "shop" table: id, type, mid, daily limit, gold price, diamond price.
    static ShopItem* goods(int type, int mid, int limit, int gold, int diamonds) {
        // The values are matched to the column names by position, so both strings have to keep the
        // same order. The limit travels in the column named boughtTimes.
        RefPtr<ConfigRow> row =
            Configs::parseProperties(fmt::format("7;{};{};{};{};{}", type, mid, limit, gold, diamonds),
                                     "id;type;mid;boughtTimes;goldPrice;diamondPrice");
        return ShopItem::create(row);
    }
    // A missing node, a node that is no label and a blank label all give "", so an expected ""
    // doesn't tell them apart.
    static std::string text(ShopItem* cell, std::string_view name) {
        const auto* label = dynamic_cast<Label*>(findNode(cell, name));
        return label ? label->getString() : "";
    }
    // A node that doesn't exist counts as not visible.
    static bool visible(ShopItem* cell, std::string_view name) {
        const Node* node = findNode(cell, name);
        return node && node->isVisible();
    }
};

TEST_F(ShopItemTest, ADiamondPriceOfOneOrMoreMakesADiamondOfferWhateverTheGoldPriceSays) {
    struct Case {
        int gold;
        int diamonds;
        bool inDiamonds;
        const char* price;
    };
    // The middle case is the edge: one diamond beats a gold price of 800, and the label shows "1".
    for (const Case& c : {Case{800, 0, false, "800"}, Case{800, 1, true, "1"}, Case{0, 25, true, "25"}}) {
        const RefPtr<ShopItem> cell = goods(kItemMaterial, 8, 2, c.gold, c.diamonds);
        EXPECT_EQ(cell->isDiamondOffer(), c.inDiamonds);
        EXPECT_EQ(visible(cell, "diamondIcon"), c.inDiamonds);
        EXPECT_EQ(visible(cell, "goldIcon"), !c.inDiamonds);
        EXPECT_EQ(text(cell, "Num"), c.price);
    }
}

TEST_F(ShopItemTest, AConsumableTakesTheHigherLimitOfTheShopAndTheVipLevel) {
    // The sample VIP table lets level 1 buy four Apples a day.
    PlayerWriter(Player::getInstance()).setVIP(1);
    // The shop sets no limit here, yet the VIP level's four applies; kUnlimited does not win as
    // the higher value.
    const RefPtr<ShopItem> unlimited = goods(kItemConsumable, 1, ShopItem::kUnlimited, 0, 10);
    EXPECT_EQ(unlimited->get_total_times(), 4);
    EXPECT_EQ(text(unlimited, "remainingTimes"), "4 left today");

    PlayerWriter(Player::getInstance()).setVIP(0);
    // At level 0 nothing limits the Apple, so the label is hidden instead of showing a number.
    const RefPtr<ShopItem> plain = goods(kItemConsumable, 1, ShopItem::kUnlimited, 0, 10);
    EXPECT_EQ(plain->get_total_times(), ShopItem::kUnlimited);
    EXPECT_FALSE(visible(plain, "remainingTimes"));
    const RefPtr<ShopItem> limited = goods(kItemConsumable, 1, 6, 0, 10);
    EXPECT_EQ(limited->get_total_times(), 6);
}

TEST_F(ShopItemTest, TheDaysPurchasesLowerWhatIsLeftAndAKindThatTheShopDoesNotSellStaysBlank) {
    const RefPtr<ShopItem> cell = goods(kItemMaterial, 8, 2, 0, 25);
    // set_times takes what is left, not what was bought: a limit of 2 less two purchases is 0.
    cell->set_times(cell->get_total_times() - 2);
    cell->updateRemainingTimesUI();
    EXPECT_EQ(text(cell, "remainingTimes"), "0 left today");

    // The row has a gold price of 100, but for a hero neither price nor name is filled in.
    const RefPtr<ShopItem> hero = goods(kItemHero, 1, 1, 100, 0);
    EXPECT_EQ(text(hero, "Num"), "");
    EXPECT_EQ(hero->get_name(), "");
}

TEST_F(ShopItemTest, AMerchantRecordThatWasBoughtComesDisabled) {
    // An offer becomes a cell without a table row, and its shop type is kMerchant.
    const RefPtr<ShopItem> fresh = ShopItem::createFromOffer(
        {.id = 3, .kind = 2, .mid = 5, .gold = 1500, .diamonds = 0, .bought = false, .amount = 3});
    EXPECT_EQ(fresh->get_shop_type(), ShopItem::kMerchant);
    EXPECT_EQ(fresh->get_amount(), 3);
    EXPECT_EQ(fresh->get_gold_price(), 1500);
    EXPECT_TRUE(dynamic_cast<FixedButton*>(findNode(fresh, "boughtBtn"))->isEnabled());
    // The bought flag alone has to disable the button at creation; no purchase is made here.
    const RefPtr<ShopItem> sold = ShopItem::createFromOffer(
        {.id = 4, .kind = 9, .mid = 1, .gold = 0, .diamonds = 12, .bought = true, .amount = 2});
    EXPECT_FALSE(dynamic_cast<FixedButton*>(findNode(sold, "boughtBtn"))->isEnabled());
}

}  // namespace
