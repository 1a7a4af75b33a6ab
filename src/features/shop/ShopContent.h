#pragma once

#include <cstdint>
#include <vector>

#include "ui/screens/ContentView.h"

class CampExpansion;
class PageView;
class Popup;
class Reply;
class ShopItem;
class SummonContent;
class UnitKind;

/// The shop: the entry to the summon with its free-summon countdowns, the goods of the shop table with their daily
/// limits, and the secret merchant's rotating offer. Beside the tabs it sells energy and more room for diamonds.
class ShopContent : public ContentView {
public:
    enum Tab { kSummonTab = 0, kGoodsTab = 1, kMerchantTab = 2 };
    /// What the confirm dialog of a diamond purchase buys; the roster's room is bought as in the altar.
    enum Purchase { kBuyEnergy = 0, kExpandFriends = 1 };

    static ShopContent* create();
    bool init();

    void enter(Node* container) override;
    void exit(ContentView* next) override;
    void backHome() override;
    void onEnter() override;

    void selectTab(int tab);
    /// Shows the merchant's tab and opens it.
    void showBusinessman();
    int getSelectedTab() const { return selectedTab_; }

    PROPERTY(int, _remaining_time, remainingTime_, -2);
    PROPERTY(int64_t, _next_refresh_time, nextRefreshTime_, 0);
    PROPERTY(bool, _unlock_businessman, unlockBusinessman_, false);
    PROPERTY(int, _spark_summon_remaining_time, sparkSummonRemainingTime_, 0);
    PROPERTY(int, _diamond_summon_remaining_time, diamondSummonRemainingTime_, 0);

private:
    void tabChangeHandler(Node* tab);
    void refreshHandler();
    void showVipInfo();

    // Diamond purchases
    void buyEnergy();
    void expandHeroLimit();
    void expandSoldierLimit();
    void expandFriendLimit();
    void expandCamp(UnitKind kind);
    void offer(Purchase purchase);
    void sendComand();
    void handleLackDiamond(int missing);
    void onPurchaseReply(Purchase purchase, const Reply& reply);
    void completePurchase(Purchase purchase);

    // Summons
    void summonSpark();
    void summonDiamond();
    Popup* createSparkSummonPopup();
    Popup* createDiamondSummonPopup();
    Popup* createSummonPopup(bool diamonds);
    void summonSpark1() { startSummon(false, false); }
    void summonSpark10() { startSummon(false, true); }
    void summonDiamond1() { startSummon(true, false); }
    void summonDiamond10() { startSummon(true, true); }
    void startSummon(bool diamonds, bool ten);
    void createSummonContent();
    void onSummonContentClose();
    void onLoadSummon(const Reply& reply);

    // Pages
    void updateInfoBar();
    void remainingTimer(float dt);
    void tickFreeSummon(int tag, bool diamonds);
    void showSummonPage();
    void updateShopItems(const Reply& reply);
    void showShopPage();
    void updateBusinessmanItems(const Reply& reply);
    void showBusinessmanPage();
    void clearGoodsLayer();
    Label* addGoodsLabel(const std::string& text, Point position, Color color, Point anchor, int z, int tag);
    std::string refreshTimeText(bool withDay) const;

    int selectedTab_ = kSummonTab;
    Purchase pending_ = kBuyEnergy;
    /// The paid renewal of the merchant's offers on its way, if any: of his replies only its answer can cost.
    uint64_t paidRenewal_ = 0;
    RefPtr<CampExpansion> campExpansion_;
    RefPtr<SummonContent> summonContent_;
    RefPtr<Layer> goodsLayer_;
    RefPtr<PageView> goodsList_;
    RefPtr<PageView> merchantList_;
    std::vector<RefPtr<ShopItem>> goods_;
    std::vector<RefPtr<ShopItem>> merchantGoods_;
    RefPtr<Popup> diamondSummonPopup_;
    RefPtr<Popup> sparkSummonPopup_;
    bool goodsBuilt_ = false;
};
