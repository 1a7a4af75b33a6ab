/*
 * Draws one pile of a consumable and carries out its use. The button sends the command, and the
 * reply handler updates the account, shows a prize if there is one and lowers the pile. The cell
 * neither removes itself nor changes its partner's cells: it raises events, and the list's owner
 * acts on them. What the button may do depends on usable_, read once from the consumable, and on
 * hasPair_, which the list sets and clears from outside.
 */
#include "features/bag/ConsumableItem.h"

#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "features/bag/ConsumablePiles.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Consumable.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Reward.h"
#include "model/replies/UseConsumableReply.h"
#include "ui/Ui.h"
#include "ui/popup/InfoPopup.h"
#include "ui/screens/ContentView.h"

namespace {

// Touches left of this x, in the cell's own coordinates, open the information instead of selecting
// the pile.
constexpr float kAvatarColumn = 60;
constexpr int kSelectedMarkTag = 4;
constexpr Color kRewardTextColor{99, 59, 40};
constexpr float kRewardTextWidth = 165;
constexpr float kPopupBase = 80;

// The consumables whose use changes the account; the reply brings the new total, or the seconds of protection.
enum UsedMid { kApple = 1, kRoast = 2, kCoinPouch = 3, kGoldSack = 4, kPeaceShield = 9 };

// Tells the account which total the reply's outcome stands for. Mid 4 gives kGold; a mid not named
// here gives no value, so its outcome is not tied to a total.
std::optional<account::ConsumableGain> gainOf(int mid) {
    switch (mid) {
        case kApple:
        case kRoast: return account::ConsumableGain::kEnergy;
        case kCoinPouch:
        case kGoldSack: return account::ConsumableGain::kGold;
        case kPeaceShield: return account::ConsumableGain::kProtection;
        default: return std::nullopt;
    }
}

}  // namespace

ConsumableItem* ConsumableItem::create(Consumable* consumable) {
    return make<ConsumableItem>(consumable);
}

bool ConsumableItem::init(Consumable* consumable) {
    consumable_ = consumable;
    view_ = ui::add(this, VLUIView::load("template_consumable_item.plist"));
    view_->setNode("avatar", consumable->getAvatar());
    view_->setNode("consumableNameText", consumable->getNameLabel(12, false));
    view_->setText("descText", TextConfigs::getConsumableDesc(consumable->getMid()));
    // A starting state only: createCells sets the sale layer and the button again for the page it
    // builds.
    view_->setPartVisible("sellLayer", true);
    view_->setPartVisible("useBtn", false);
    view_->setText("priceText", formatText("%d", consumable->getSellPrice()));
    usable_ = consumable->getUsableInBag();
    if (usable_ != 0) view_->setPartVisible("useBtn", false);
    view_->addButtonHandler("useBtn", {this, &ConsumableItem::useBtnHandler});
    return true;
}

void ConsumableItem::setAmount(int amount) {
    amount_ = amount;
    showAmount();
}

void ConsumableItem::showAmount() {
    // A pile of 30 with a full size of 99 reads "30/99".
    view_->setText("amountInfoText", formatText("%d/%d", amount_, consumable_piles::pileSize()));
}

void ConsumableItem::setUseBtnVisible(bool visible) {
    FixedButton* button = view_->button("useBtn");
    // Such a consumable gets a dead button whatever is asked, and the button stays hidden as init
    // left it.
    if (usable_ == Consumable::kNotFromBag) {
        button->disable();
        return;
    }
    button->setVisible(visible);
    if (visible) {
        button->enable();
    } else {
        button->disable();
    }
}

void ConsumableItem::setSellLayerVisible(bool visible) {
    view_->setPartVisible("sellLayer", visible);
}

void ConsumableItem::setDescVisible(bool visible) {
    setDescBgVisible(visible);
    view_->setPartVisible("descText", visible);
}

void ConsumableItem::setDescBgVisible(bool visible) {
    view_->setPartVisible("descBg", visible);
}

void ConsumableItem::setSelected(bool selected) {
    // Changes the mark alone; the flag behind it is flipped in onSelect.
    if (Node* mark = view_->node("sellLayer")->getChildByTag(kSelectedMarkTag)) mark->setVisible(selected);
}

bool ConsumableItem::onSelect(Touch* touch) {
    // At x = 45 the dialog opens and the flag stays as it was; at x = 60 the pile is selected. A
    // call without a touch counts as a selection.
    if (touch && convertToNodeSpace(touch->getLocation()).x < kAvatarColumn) {
        dispatch(events::kShowConsumableInfo, consumable_);
        return false;
    }
    selected_ = !selected_;
    return true;
}

void ConsumableItem::useBtnHandler() {
    const int mid = consumable_->getMid();
    if (usable_ == Consumable::kPaired && !hasPair_) {
        // The tip names the half that is missing: an even mid is a key, so mid 6 lacks its box and
        // mid 5 its key.
        return showTip(mid % 2 == 0 ? "ui_no_enough_box" : "ui_no_enough_key");
    }
    onReply(commands::kUseConsumable, this, &ConsumableItem::onUseConsumable);
    sendCommand(commands::kUseConsumable, mid);
}

// Every waiting cell hears every answer, so a success for another consumable is left to its own cell.
void ConsumableItem::onUseConsumable(const Reply& reply) {
    const UseConsumableReply used = UseConsumableReply::read(reply);
    const int code = used.code;
    const int mid = consumable_->getMid();
    // Only a success is matched by mid; any other code goes on to settleUnknown in each waiting
    // cell.
    if (code == Reply::kSuccess && used.mid != mid) return;
    // The used-up event takes the cell out of its list, which may hold its last reference.
    const RefPtr<ConsumableItem> keepAlive = this;
    // Placed after the mid check, so a cell whose own answer is still due keeps listening. The
    // next use registers again.
    stopReplies(commands::kUseConsumable, this);
    // What a consumable gives may be anything a reward is.
    if (outcome::settleUnknown(code, {}, Stake::kRewards)) return;

    const int outcome = used.outcome;
    if (usable_ > Consumable::kFromBag) showReward(used.prize);
    // Recorded before the pair events below, because updatePairs acts only once the bag's count
    // for the mid is 0.
    account::useConsumable(mid, used.remaining, gainOf(mid), outcome);
    if (hasPair_) dispatch(events::kConsumableUsepair, consumable_piles::partnerOf(mid));

    // Taken before the amount drops: a pile of 1 is emptied, a pile of 5 stays and shows 4.
    const bool pileEmptied = amount_ <= 1;
    --amount_;
    if (pileEmptied) {
        // The index is read only now, since the partner's cell may have left the list during the
        // event above and an earlier index could be stale.
        dispatch(events::kConsumableUsedup, getIndex());
        // If the partner ran out above, updatePairs has already cleared this cell's flag and there
        // is no partner left to tell. An emptied pile does not mean that the consumable has run
        // out; updatePairs checks the whole count.
        if (hasPair_) dispatch(events::kConsumableUpdatepair, mid);
    } else {
        showAmount();
    }
    if (usable_ < Consumable::kPaired) showTip("ui_successful_use", consumable_->getName());
}

// A chest's prize: added to the account and shown.
void ConsumableItem::showReward(const Reward& prize) {
    ItemManager* bag = ItemManager::getInstance();
    bag->process_Add_Item_To_User(prize.kind, prize.id, prize.amount, prize.star);

    Label* text = ui::paragraph(bag->getInfo(prize.kind, prize.id, prize.amount, prize.star), 12, kRewardTextWidth,
                                kRewardTextColor);
    const float height = text->getHeight();
    // The text keeps its lower edge at 80 and grows upwards. At a height of 40 its middle and the
    // picture's lie at 100, its top at 120, and the name at 135, which is 15 above the top.
    ui::at(text, {82, height / 2 + kPopupBase}, anchor::kLeft);
    Sprite* picture = ui::at(bag->getSprite(prize.kind, prize.id, prize.amount, prize.star),
                             {52, height / 2 + kPopupBase}, anchor::kCenter);
    Label* name = ui::scaled(bag->getNameLabel(prize.kind, prize.id, prize.amount, prize.star, 12), 1.2f);
    ui::at(name, {82, height + 15 + kPopupBase}, anchor::kLeft);
    ContentView::askFrom(this,
                         InfoPopup::create(text, true, false, name, picture, Configs::getText("ui_congratulations")),
                         ContentPopupManager::getInstance());
}
