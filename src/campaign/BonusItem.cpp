/*
 * Turns a reward string into a card: the parsed reward supplies the description, a centred icon
 * and, when it is not a unit, an amount label that hangs on the icon.
 */
#include "campaign/BonusItem.h"

#include "engine/text/AtlasLabel.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "ui/Ui.h"

namespace {

constexpr int kAmountZ = 40;
constexpr int kAmountTag = 16755455;

bool isUnit(const Reward& reward) {
    return reward.kind == kItemHero || reward.kind == kItemSoldier;
}

/// Without an amount on it, since the card writes its own. Honour, wood, stone and unknown kinds have no icon here.
Node* plainIcon(const Reward& reward) {
    // A range test, so it depends on the order of the item kinds between kItemHero and
    // kItemConsumable.
    const bool shown = reward.kind >= kItemHero && reward.kind <= kItemConsumable && reward.kind != kItemHonor;
    return shown ? reward.icon({.resourceAmount = false}) : nullptr;
}

}  // namespace

BonusItem* BonusItem::create(const std::string& reward) {
    return make<BonusItem>(reward);
}

bool BonusItem::init(const std::string& reward) {
    const Reward parsed = Reward::parse(reward);
    info_ = parsed.description();
    icon_ = ui::addCentred(this, plainIcon(parsed));
    // The amount stays 0 without an icon, so the label below never gets a null parent.
    if (icon_ && !isUnit(parsed)) amount_ = parsed.amount;
    if (amount_ > 0) {
        ui::add(icon_, TextureUtils::getNumberLabel(amount_), {1, 1}, anchor::kBottomLeft, kAmountZ, kAmountTag);
    }
    return true;
}

void BonusItem::show() {
    ui::at(icon_.get(), getContentSize().center());
}
