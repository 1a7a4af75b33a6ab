/*
 * Builds one cell of the shop and carries out its purchase. A cell is filled either from a config
 * row or from one of the merchant's offers, and both ways end in initialUI, which draws by the
 * kind already set. A tap sends the shop type and the offer's id, and a successful answer is
 * applied to the account before the label and the button change. The price in the fields is what
 * the cell shows; the totals given to the account come from the reply.
 */
#include "features/shop/ShopItem.h"

#include "core/NetManager.h"
#include "core/ResultCodes.h"
#include "core/TextConfigs.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Consumable.h"
#include "model/bag/Gear.h"
#include "model/bag/GearFragment.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Soul.h"
#include "model/replies/BuyItemReply.h"
#include "ui/Ui.h"

namespace {

// Lets changeToBusinessmanStyle find the frame again, since the constructor keeps no pointer to
// it.
constexpr int kFrameTag = 500;
constexpr int kNameFontSize = 14;
constexpr Rect kFrameSource{0, 0, 18, 17};
constexpr Rect kFrameInsets{4, 4, 10, 9};
constexpr Size kFrameSize{290, 65};
constexpr Size kMerchantFrameSize{200, 65};
constexpr int kFrameOpacity = 190;

// The merchant record.

}  // namespace

// Both looks share one view: the frame is added hidden here, and changeToBusinessmanStyle shows it
// in place of the plist's own background.
ShopItem::ShopItem() {
    view_ = ui::add(this, VLUIView::load("template_shop_item.plist"));
    Node* frame = ui::nineSlice("ui_scale9_alpha.png", kFrameSource, kFrameInsets, kFrameSize);
    frame->setOpacity(kFrameOpacity);
    ui::hidden(ui::add(view_.get(), frame, {5, 25}, anchor::kBottomLeft, 0, kFrameTag));
    view_->setPartVisible("displayLayer", true);
    view_->addButtonHandler("boughtBtn", {this, &ShopItem::boughtBtnHandler});
}

// Gives null for a missing row. The fields must be set before initialUI, which picks the picture
// by type_ and mid_ and the price line by the two prices.
ShopItem* ShopItem::create(const ConfigRow* row) {
    if (!row) return nullptr;
    auto* item = construct<ShopItem>();
    item->id_ = row->integer("id");
    item->type_ = row->integer("type");
    item->mid_ = row->integer("mid");
    item->totalTimes_ = row->integer("boughtTimes");
    item->goldPrice_ = row->integer("goldPrice");
    item->diamondPrice_ = row->integer("diamondPrice");
    item->initialUI();
    return item;
}

// The offer brings no purchase limit, so totalTimes_ stays kUnlimited unless drawOffer raises it
// for a consumable.
ShopItem* ShopItem::createFromOffer(const SecretShopReply::Offer& offer) {
    auto* item = construct<ShopItem>();
    item->type_ = offer.kind;
    item->id_ = offer.id;
    item->mid_ = offer.mid;
    item->amount_ = offer.amount;
    item->goldPrice_ = offer.gold;
    item->diamondPrice_ = offer.diamonds;
    item->shopType_ = kMerchant;
    item->initialUI();
    // Comes after initialUI, which draws the offer but does not look at the bought flag.
    if (offer.bought) item->view_->button("boughtBtn")->disable();
    return item;
}

// Besides drawing, each supported kind sets star_ and name_; the success tip of updateBuyItem
// needs the name.
bool ShopItem::drawOffer() {
    switch (type_) {
        case kItemMaterial: {
            Item* item = Item::create(kItemMaterial, mid_);
            view_->setNode("avatar", item->getAvatar());
            view_->setNode("name", item->getNameLabel(kNameFontSize));
            star_ = item->getStar();
            view_->setText("descText", TextConfigs::getResourceDesc(mid_));
            name_ = TextConfigs::getResourceName(mid_);
            return true;
        }
        case kItemSoul: {
            Soul* soul = Soul::create(Item::create(kItemSoul, mid_));
            // A soul that cannot be made counts as an unsupported kind, so initialUI stops and
            // leaves out the price too.
            if (!soul) return false;
            view_->setNode("avatar", soul->getAvatar(false));
            view_->setNode("name", soul->getNameLabel(kNameFontSize));
            star_ = soul->getStar();
            view_->setText("descText", soul->getDesc());
            name_ = soul->getName();
            return true;
        }
        case kItemGear: {
            Gear* gear = Gear::create(mid_, 0, 0, 0);
            view_->setNode("avatar", gear->getAvatar(false));
            view_->setNode("name", gear->getNameLabel(kNameFontSize, false));
            star_ = gear->getStar();
            view_->setText("descText", TextConfigs::getGearDesc(mid_));
            name_ = TextConfigs::getGearName(mid_);
            return true;
        }
        case kItemGearFragment: {
            GearFragment* fragment = GearFragment::create(mid_, 0);
            view_->setNode("avatar", fragment->getAvatar());
            view_->setNode("name", fragment->getNameLabel(kNameFontSize, false));
            // A fragment shares its mid with the whole gear, so the star is read from a gear made
            // just for that.
            star_ = Gear::create(mid_, 0, 0, 0)->getStar();
            view_->setText("descText", TextConfigs::getGearDesc(mid_));
            name_ = TextConfigs::getGearName(mid_);
            return true;
        }
        case kItemConsumable: {
            Consumable* consumable = Consumable::create(mid_, 0, 0);
            view_->setNode("avatar", consumable->getAvatar());
            view_->setNode("name", consumable->getNameLabel(kNameFontSize, false));
            star_ = consumable->getStar();
            view_->setText("descText", TextConfigs::getConsumableDesc(mid_));
            name_ = TextConfigs::getConsumableName(mid_);
            // The larger limit wins: -1 in the row and 3 from the player give 3, while 5 in the
            // row and 3 from the player stay 5.
            totalTimes_ = std::max(totalTimes_, Player::getInstance()->getConsumableBuyLimit(mid_));
            return true;
        }
        default: return false;
    }
}

void ShopItem::initialUI() {
    if (!drawOffer()) return;
    // A diamond price of 1 or more wins over gold: an offer of 500 gold and 20 diamonds shows 20
    // with the diamond icon.
    const bool diamonds = isDiamondOffer();
    view_->setPartVisible("goldIcon", !diamonds);
    view_->setPartVisible("diamondIcon", diamonds);
    view_->setNumber("Num", diamonds ? diamondPrice_ : goldPrice_);
    // Must follow drawOffer, which may have raised the limit of a consumable.
    times_ = totalTimes_;
    updateRemainingTimesUI();
}

// An unlimited offer hides the label, as its -1 is a marker and not a number to show.
void ShopItem::showRemaining(int left) {
    const bool limited = totalTimes_ != kUnlimited;
    view_->setPartVisible("remainingTimes", limited);
    if (limited) view_->setText("remainingTimes", Configs::getText("ui_buy_limit", left));
}

void ShopItem::updateRemainingTimesUI() {
    showRemaining(times_);
}

void ShopItem::changeToBusinessmanStyle() {
    view_->setPartVisible("nameBg", false);
    view_->setPartVisible("descText", false);
    view_->setPartVisible("remainingTimes", false);
    if (Node* background = view_->getNode("bg")) {
        background->setScale(0.75f, 0.9f);
        background->setVisible(false);
    }
    if (Node* frame = view_->getChildByTag(kFrameTag)) {
        frame->setContentSize(kMerchantFrameSize);
        frame->setVisible(true);
    }
    view_->button("boughtBtn")->setPosition({175, 40});
    view_->node("displayLayer")->setPosition({60, 30});
    view_->setPosition({100, -20});
}

// The merchant's cells are replaced by each of his replies, his timed renewal included, which may come while a
// purchase is on its way: the handler keeps the cell until the answer, which the account must hear.
void ShopItem::boughtBtnHandler() {
    onReply(commands::kBuyItem, this,
            [cell = RefPtr<ShopItem>(this)](const Reply& reply) { cell->updateBuyItem(reply); });
    sendCommand(commands::kBuyItem, shopType_, id_);
}

// The reply carries the totals, so a repeated answer cannot pay twice.
void ShopItem::updateBuyItem(const Reply& reply) {
    // Each tap registers a new handler, so this one is dropped first, whatever the result code;
    // the early returns below then leave none behind.
    stopReplies(commands::kBuyItem, this);
    const BuyItemReply goods = BuyItemReply::read(reply);
    switch (goods.code) {
        case Reply::kSuccess: break;
        case results::kGoldShort: showTip("tip_gold_insufficient"); return;
        case results::kDiamondsShort: showTip("text_nomore_diamond"); return;
        case results::kNotEnough: showTip("ui_insufficient_bought_times"); return;
        // Goods may be anything a reward is: units, gear or what goes in the bag.
        default: outcome::reportUnknown(Stake::kRoster | Stake::kGear | Stake::kBag); return;
    }
    account::takeGoods({.gold = goods.gold, .diamonds = goods.diamonds}, goods.kind, goods.mid, goods.amount,
                       goods.star);
    const int bought = goods.boughtToday;
    // With a limit of 5 and 2 bought today the label shows 3, and at 5 bought the button goes off.
    // A purchase count does not match the -1 of an unlimited offer, so that stays open, while a
    // merchant's offer closes after one purchase.
    showRemaining(totalTimes_ - bought);
    if (shopType_ == kMerchant || totalTimes_ == bought) view_->button("boughtBtn")->disable();
    showTip("ui_successfully_buy", name_);
}
