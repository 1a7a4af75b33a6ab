#pragma once

#include <string>

#include "core/Configs.h"
#include "model/replies/ShopReplies.h"
#include "ui/list/PageViewItem.h"

class Reply;
class VLUIView;

/// One offer of the shop's goods list or of the secret merchant's: its picture, price and purchases left, and the
/// button that buys it.
class ShopItem : public PageViewItem {
public:
    enum ShopType { kGoods = 0, kMerchant = 1 };
    /// No daily limit.
    static constexpr int kUnlimited = -1;

    /// From a row of the "shop" table.
    static ShopItem* create(const ConfigRow* row);
    /// From a merchant record: id, type, mid, gold price, diamond price, bought flag, amount.
    static ShopItem* createFromOffer(const SecretShopReply::Offer& offer);

    /// Draws the offer by its kind; other kinds are left blank.
    void initialUI();
    /// The narrower look of the merchant's list.
    void changeToBusinessmanStyle();
    /// Shows `times`, the purchases left today.
    void updateRemainingTimesUI();

    PROPERTY(int, _mid, mid_, 0);
    PROPERTY(int, _star, star_, 0);
    PROPERTY(int, _gold_price, goldPrice_, 0);
    PROPERTY(int, _diamond_price, diamondPrice_, 0);
    PROPERTY(int, _type, type_, 0);
    PROPERTY(int, _id, id_, 0);
    PROPERTY(int, _shop_type, shopType_, kGoods);
    PROPERTY(int, _times, times_, 0);
    PROPERTY(int, _total_times, totalTimes_, kUnlimited);
    PROPERTY(std::string, _name, name_);
    PROPERTY(int, _amount, amount_, 0);

    bool isDiamondOffer() const { return diamondPrice_ >= 1; }

    ShopItem();

private:
    void boughtBtnHandler();
    void updateBuyItem(const Reply& reply);
    /// Draws the picture, name and description; false for a kind that the shop does not sell.
    bool drawOffer();
    void showRemaining(int left);

    RefPtr<VLUIView> view_;
};
