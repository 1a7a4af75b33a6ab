#include "campaign/trial/TrialRewardPopup.h"

#include "core/TextConfigs.h"
#include "model/bag/Item.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {

constexpr Color kFloorColor{8, 252, 255};
constexpr Color kGoldColor{255, 170, 21};
constexpr Color kDiamondColor{253, 39, 235};
constexpr float kUnitFontSize = 8;

/// This table's own colours by star rating, which are not those of the names elsewhere.
Color starColor(int star) {
    if (star >= 5) return {253, 39, 235};
    if (star >= 3) return {39, 205, 253};
    return {96, 255, 0};
}

Label* unitCaption(const UnitModel& unit) {
    return ui::label(unit.getName(), kUnitFontSize, starColor(unit.getStar()));
}

/// A soul goes by the plain name of the hero or soldier that it makes.
Label* createCaption(const Reward& reward) {
    switch (reward.kind) {
        case kItemHero: return unitCaption(*Hero::create(reward.id, reward.star, reward.amount));
        case kItemSoldier: return unitCaption(*SoldierModel::create(reward.id, reward.star, reward.amount));
        case kItemMaterial: return ui::label(TextConfigs::getResourceName(reward.id), kUnitFontSize);
        case kItemSoul: {
            Soul* soul = Soul::create(Item::create(kItemSoul, reward.id, reward.amount));
            return soul ? unitCaption(*soul->getTarget()) : nullptr;
        }
        case kItemGold: return ui::label(Configs::getText("ui_gold"), 12, kGoldColor);
        case kItemDiamond: return ui::label(Configs::getText("ui_diamond"), 12, kDiamondColor);
        default: return reward.nameLabel(kUnitFontSize);
    }
}

Node* createAvatar(const Reward& reward) {
    Node* avatar = ui::group();
    // Unlike elsewhere, units show their level here.
    ui::add(avatar, ui::scaled(reward.icon({.unitLevel = true}), 0.75f), {20, 35}, anchor::kCenter);
    ui::add(avatar, createCaption(reward), {20, 6});
    return avatar;
}

}  // namespace

TrialRewardItem* TrialRewardItem::create(int floor, const std::string& rewards) {
    return make<TrialRewardItem>(floor, rewards);
}

bool TrialRewardItem::init(int floor, const std::string& rewards) {
    floor_ = floor;
    rewards_ = Reward::parseList(rewards);
    return true;
}

void TrialRewardItem::show() {
    removeAllChildren();
    VLUIView* view = ui::add(this, VLUIView::load("template_trialreward_item.plist"));
    view->setNode("sectionText", ui::label(Configs::getText("ui_trial_stage_text"), 11, ui::kBrown));
    view->setNode("sectionNum", ui::number(floor_, 11, kFloorColor));
    int place = 1;
    for (const Reward& reward : rewards_) view->setNode(formatText("avatar%d", place++), createAvatar(reward));
}

TrialRewardPopup* TrialRewardPopup::create() {
    return make<TrialRewardPopup>();
}

bool TrialRewardPopup::init() {
    if (!ContentPopup::init(Configs::getText("ui_trial_reward_title"))) return false;
    addListMask(ui::add(this, ui::panel(ui::Panel::kAlpha, {265, 310}), {size_.width / 2, 12}, anchor::kBottom));
    list_ = ui::add(this, PageView::createColumn({265, 335}, {265, 90}), {15, 24});
    return true;
}

void TrialRewardPopup::showRewards() {
    const Dictionary* floors = configs()->getTrialStages();
    Array* rows = Array::create();
    for (int floor = 1; floor <= floors->count(); ++floor) {
        const Dictionary* row = floors->dictionary(floor);
        // The boss floors: those whose "hasboss" is 0, not merely other than 1.
        if (row && row->integer("hasboss") == 0) {
            rows->add(TrialRewardItem::create(floor, row->text("rewardArray")));
        }
    }
    list_->showAll(rows);
}
