/*
 * Draws one honour offer and carries out its exchange. The configuration row gives the price, the
 * limits and a reward written as a list of numbers; the kind of reward then decides how the card
 * is drawn and what a tap on the picture opens. An exchange runs from the checks in
 * chooseExchange() through a confirmation to the command, and only the reply changes anything: it
 * credits the reward, replaces the counts and the honour total, and redraws what is left. The name
 * put on the card is kept, because the confirmation quotes it.
 */
#include "features/honor/HonorExchangeItem.h"

#include <array>
#include <cctype>

#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/UnknownOutcome.h"
#include "model/bag/Gear.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "model/replies/HonorReplies.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/detail/HeroInfo.h"
#include "roster/detail/SoldierInfo.h"
#include "roster/gear/GearInfo.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/screens/HomeScene.h"
#include "ui/screens/InfoContainer.h"

namespace {

constexpr Point kCardPosition{0, 51};
constexpr float kNameSize = 12;

// Indexed by star, from 0 to 5.
constexpr std::array<Color, 6> kUnitNameColors{
    {{0, 0, 0}, {135, 255, 55}, {135, 255, 55}, {28, 210, 255}, {28, 210, 255}, {253, 55, 255}}};
constexpr std::array<Color, 6> kItemNameColors{
    {{0, 0, 0}, {255, 255, 255}, {135, 255, 55}, {28, 210, 255}, {235, 55, 255}, {255, 150, 0}}};

Color nameColor(const std::array<Color, 6>& colors, int star) {
    // Stars outside the table take its nearest end: 7 uses entry 5, and -1 uses entry 0.
    return colors[static_cast<size_t>(std::clamp(star, 0, 5))];
}

/// The numbers of "[0, 3, 1, 2]", however they are spaced.
std::vector<int> numbersOf(std::string_view text) {
    std::vector<int> numbers;
    for (size_t at = 0; at < text.size();) {
        // A minus counts as a sign only directly before a digit: "[4, -12]" gives 4 and -12, while
        // "3 - 1" gives 3 and 1.
        const bool negative = text[at] == '-' && at + 1 < text.size() && std::isdigit(text[at + 1]);
        if (!negative && !std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        const size_t begin = at;
        // Steps over the sign, since the loop below accepts digits only and would otherwise stop
        // at once.
        at += negative ? 1 : 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        numbers.push_back(std::stoi(std::string(text.substr(begin, at - begin))));
    }
    return numbers;
}

}  // namespace

HonorExchangeItem* HonorExchangeItem::create(ConfigRow* row) {
    return make<HonorExchangeItem>(row);
}

int HonorExchangeItem::remaining(int dailyLimit, int totalLimit, int dailyUsed, int totalUsed) {
    // With a daily limit of 5, no total limit and 2 used today, 3 are left. With a total limit of
    // 10 and 4 used in all, 6 are left, whatever was used today. The result is not clamped, so it
    // goes below zero when more was used than the limit allows.
    return totalLimit != 0 ? totalLimit - totalUsed : dailyLimit - dailyUsed;
}

bool HonorExchangeItem::init(ConfigRow* row) {
    if (!row) return false;
    // The view has to be loaded before readReward() runs, because that already fills in the card.
    view_ = ui::add(this, VLUIView::load("template_honor_exchange_item.plist"));
    view_->addMenuHandler("avatarMenu", 0, {this, &HonorExchangeItem::showInfo});
    index_ = row->integer("index");
    honorPrice_ = row->integer("honor");
    levelRequired_ = row->integer("level");
    dailyLimit_ = row->integer("dailynum");
    totalLimit_ = row->integer("totalnum");
    // These are copies for this cell; onExchange() updates them and the player's own counts
    // together.
    std::tie(dailyUsed_, totalUsed_) = Player::getInstance()->getHonorExcStatus(index_);
    readReward(row->text("item"));

    view_->setText("honorText", std::to_string(honorPrice_));
    // A level of 0 means no requirement, so the caption and the number are both hidden.
    if (levelRequired_ == 0) {
        view_->setPartVisible("levelLabel", false);
        view_->setPartVisible("levelText", false);
    } else {
        view_->setText("levelText", std::to_string(levelRequired_));
    }
    view_->addButtonHandler("exchangeBtn", {this, &HonorExchangeItem::chooseExchange});
    showRemaining();
    return true;
}

void HonorExchangeItem::readReward(const std::string& text) {
    const std::vector<int> numbers = numbersOf(text);
    // A number missing from the text reads as 0, so a short list leaves the later fields at zero
    // instead of reading past the end.
    const auto number = [&](size_t at) { return at < numbers.size() ? numbers[at] : 0; };
    // Units are [type, id, level, star], gear [type, id], the rest [type, id, amount].
    reward_.kind = number(0);
    reward_.id = number(1);
    // Gear has no third number, so its amount keeps the default of Reward instead of being set to
    // 0.
    if (reward_.kind != kItemGear) reward_.amount = number(2);
    // For a unit, the numbers 12, 5, 3 after the type mean id 12, level 5, kept in the amount, and
    // star 3.
    if (reward_.kind == kItemHero || reward_.kind == kItemSoldier) reward_.star = number(3);
    showRewardCard();
}

void HonorExchangeItem::showRewardCard() {
    switch (reward_.kind) {
        case kItemHero: return showHero();
        case kItemSoldier: return showSoldier();
        case kItemMaterial:
        case kItemSoul:
        case kItemGold:
        case kItemDiamond: return showItem();
        case kItemGear: return showGear();
        default:
            // Honour and gear fragments have no card here.
            view_->setText("nameText", "");
            view_->setText("descText", "");
            return;
    }
}

void HonorExchangeItem::showReward(Node* avatar, const std::string& name, Color color, const std::string& description) {
    view_->setNode("avatar", avatar);
    // Kept for the question in chooseExchange(), which asks about the reward by the same name as
    // the card shows.
    rewardName_ = name;
    view_->setText("nameText", name);
    view_->label("nameText")->setColor(color);
    view_->setText("descText", description);
}

// Units show their level here, and their names are written into the card's own label.
void HonorExchangeItem::showHero() {
    // The amount is passed as the level, which is what it holds for a unit.
    const Hero* hero = Hero::create(reward_.id, reward_.star, reward_.amount);
    showReward(reward_.icon({.unitLevel = true}), hero->getHeroType(), nameColor(kUnitNameColors, reward_.star),
               reward_.description());
}

void HonorExchangeItem::showSoldier() {
    const SoldierModel* soldier = SoldierModel::create(reward_.id, reward_.star, reward_.amount);
    showReward(reward_.icon({.unitLevel = true}), soldier->getName(), nameColor(kUnitNameColors, reward_.star),
               reward_.description());
}

// Every offer of this group is drawn as an item of the bag, souls too, and the currencies without their amount.
void HonorExchangeItem::showItem() {
    // The item supplies the picture and the star that picks the name's colour, for the currencies
    // too, although their texts come from elsewhere.
    Item* item = Item::create(reward_.kind, reward_.id, reward_.amount);
    std::string name;
    std::string description;
    if (reward_.kind == kItemGold || reward_.kind == kItemDiamond) {
        // The currencies have no row of their own among the materials.
        const bool gold = reward_.kind == kItemGold;
        name = Configs::getText(gold ? "ui_gold" : "ui_diamond");
        description = Configs::getText(gold ? "ui_honor_exchange_gold_desc" : "ui_honor_exchange_diamond_desc");
    } else {
        // A soul takes its name from the item and a material from the resource table, but both
        // take their description from the resource table by id.
        name = reward_.kind == kItemSoul ? item->getName() : TextConfigs::getResourceName(reward_.id);
        description = TextConfigs::getResourceDesc(reward_.id);
    }
    // An amount of 50 adds " x50" and an amount of 1 adds nothing. The suffix becomes part of the
    // kept name, so the confirmation shows it too.
    if (reward_.amount > 1) name += formatText(" x%d", reward_.amount);
    showReward(item->getAvatar(), name, nameColor(kItemNameColors, item->getStar()), description);
}

// A gear offer is drawn from its id alone, known to the tables or not.
void HonorExchangeItem::showGear() {
    const Gear* gear = Gear::create(reward_.id, 0, 0, 0);
    view_->setNode("avatar", gear->getAvatar(false));
    // Gear brings a finished label of its own, which takes the place of the card's label, so
    // showReward() is not used here. The text is copied out of it for the confirmation, and stays
    // empty when there is no label.
    Label* name = gear->getNameLabel(static_cast<int>(kNameSize));
    rewardName_ = name ? name->getString() : "";
    view_->setNode("nameText", name);
    view_->setText("descText", reward_.description());
}

void HonorExchangeItem::showInfo() {
    InfoContainer* panel = nullptr;
    switch (reward_.kind) {
        case kItemHero:
            // The hero's card is placed inside a container panel, whereas the gear card further
            // down is a panel itself.
            panel = InfoContainer::create(0);
            ui::add(panel, HeroInfo::create(Hero::create(reward_.id, reward_.star, reward_.amount)), kCardPosition);
            break;
        case kItemSoldier:
            panel = InfoContainer::create(0);
            ui::add(panel, SoldierInfo::create(SoldierModel::create(reward_.id, reward_.star, reward_.amount)),
                    kCardPosition);
            break;
        case kItemGear:
        case kItemGearFragment: {
            // The offer is not owned yet, so it has nothing to upgrade.
            GearInfo* card = GearInfo::create(Gear::create(reward_.id, 0, 0, 0), false);
            card->hideUpgradeBtn();
            panel = card;
            break;
        }
        case kItemHonor: return;
        // Materials, souls and currencies have no panel of their own, so a tap on them only
        // redraws the card.
        default: showRewardCard(); return;
    }
    if (panel) HomeScene::get()->addToContainer(panel);
}

void HonorExchangeItem::showRemaining() {
    const int left = remaining(dailyLimit_, totalLimit_, dailyUsed_, totalUsed_);
    // The wording is chosen by the same test that remaining() uses, so the number and its caption
    // speak of the same limit.
    view_->setText("exchangeNumText",
                   Configs::getText(totalLimit_ != 0 ? "ui_total_exchange_num" : "ui_daily_exchange_num", left));
}

void HonorExchangeItem::chooseExchange() {
    // Tested before the honour, so a player short of both is told about the count. Comparing with
    // 1 also stops a negative remainder.
    if (remaining(dailyLimit_, totalLimit_, dailyUsed_, totalUsed_) < 1) {
        showTip("ui_nomore_num");
        return;
    }
    // Honour equal to the price is enough: 100 honour buys an offer at 100.
    if (Player::getInstance()->getHonor() < honorPrice_) {
        showTip("ui_nomore_honor");
        return;
    }
    NormalPopup* ask = NormalPopup::create(Configs::getText("ui_willu_exchange", honorPrice_, rewardName_), true, true);
    ask->setNoClose();
    ask->addConfirmHandler({this, &HonorExchangeItem::exchange});
    ask->addCancelHandler({this, &HonorExchangeItem::cancelExchange});
    ContentView::askFrom(this, ask);
}

void HonorExchangeItem::exchange() {
    // Nothing is deducted or counted here; both wait for the reply, so a refused exchange has
    // nothing to undo.
    onReply(commands::kHonorExc, this, &HonorExchangeItem::onExchange);
    sendCommand(commands::kHonorExc, index_);
}

void HonorExchangeItem::onExchange(const Reply& reply) {
    stopReplies(commands::kHonorExc, this);
    const HonorExchangeReply exchanged = HonorExchangeReply::read(reply);
    // The handler listens to the command, not to one offer, so the index in the reply is compared
    // with this cell's. On a mismatch, or when settleUnknown() returns true, nothing is credited
    // or counted.
    if (outcome::settleUnknown(exchanged.code, {}, Stake::kRewards) || exchanged.index != index_) return;

    // The reward first: the honour total of the reply already counts an honour reward. The change is announced below.
    reward_.credit();
    // The counts are replaced by the server's and not raised by one, so an outdated local count is
    // corrected as well.
    dailyUsed_ = exchanged.today;
    totalUsed_ = exchanged.total;
    // Stored with the player too, because the list builds new cells on each entry and those start
    // from the player's counts.
    account::takeHonorExchange(index_, dailyUsed_, totalUsed_);
    account::takeTotals({.honor = exchanged.honor});
    showRemaining();
}
