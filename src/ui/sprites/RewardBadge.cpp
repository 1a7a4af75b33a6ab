/*
 * Builds the icon and the caption of one prize and adds them to a node that the caller supplies.
 * The reward makes its own icon, and its amount is either part of that or a plain label added
 * here. The caption is chosen by the kind of reward, with star colours for units. The `BadgeLook`
 * is handed down through these steps and settles where lists differ.
 */
#include "ui/sprites/RewardBadge.h"

#include "core/Configs.h"
#include "core/TextConfigs.h"
#include "model/bag/Item.h"
#include "model/bag/Reward.h"
#include "model/bag/Soul.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "ui/Build.h"

namespace {

constexpr float kIconScale = 0.75f;
constexpr Point kIconPosition{20, 35};
constexpr Point kCaptionPosition{20, 6};
constexpr float kCaptionSize = 8;
// The amount is a child of the icon and shrinks with it, so 12 points show as 9.
constexpr float kAmountSize = 12;
constexpr Color kAmountColor{96, 255, 0};
constexpr Point kAmountPosition{45, 4};
// Nine tenths of the label lie left of its position, so longer amounts grow mostly to the left.
constexpr Point kAmountAnchor{0.9f, 0};
constexpr Color kGoldColor{255, 170, 21};
constexpr Color kDiamondColor{253, 39, 235};

constexpr Color kTopStarColor{253, 39, 235};
constexpr Color kMiddleStarColor{39, 205, 253};
constexpr Color kLowStarColor{96, 255, 0};

/// These lists' own colours by star rating, which are not those of the names elsewhere.
Color starColor(int star) {
    // Ratings above five share the top colour; three and four take the middle one.
    if (star >= 5) return kTopStarColor;
    if (star >= 3) return kMiddleStarColor;
    return kLowStarColor;
}

/// The events' colours, by the star that the reward names: only a star of five takes the top colour.
Color rewardStarColor(int star) {
    // A star of six falls through to the middle colour here, where `starColor` would give it the
    // top one.
    if (star == 5) return kTopStarColor;
    if (star < 3) return kLowStarColor;
    return kMiddleStarColor;
}

Label* unitCaption(const UnitModel& unit, Color color) {
    return ui::label(unit.getName(), kCaptionSize, color);
}

Label* unitCaption(const UnitModel& unit) {
    return unitCaption(unit, starColor(unit.getStar()));
}

/// A hero or soldier that the reward names.
Label* rewardUnitCaption(const UnitModel& unit, const Reward& reward, ui::BadgeLook look) {
    return look.unitsByRewardStar ? unitCaption(unit, rewardStarColor(reward.star)) : unitCaption(unit);
}

bool isCurrency(const Reward& reward) {
    return reward.kind == kItemGold || reward.kind == kItemDiamond;
}

Sprite* badgeIcon(const Reward& reward, ui::BadgeLook look) {
    // One flag decides both halves: the icon leaves its own amount out exactly when the plain
    // label is added, so the amount is not written twice.
    const bool plainAmount = look.plainCurrencyAmount && isCurrency(reward);
    Sprite* icon = reward.icon({.unitLevel = true, .resourceAmount = !plainAmount});
    if (plainAmount) {
        const std::string amount =
            look.amountText.empty() ? std::to_string(reward.amount) : std::string(look.amountText);
        ui::add(icon, ui::label(amount, kAmountSize, kAmountColor), kAmountPosition, kAmountAnchor);
    }
    return icon;
}

/// Null for a soul that the tables do not know, or a kind that has no name.
Label* caption(const Reward& reward, ui::BadgeLook look) {
    switch (reward.kind) {
        // The unit is created only to read its name and, where the look asks for it, its own star.
        case kItemHero: return rewardUnitCaption(*Hero::create(reward.id, reward.star, reward.amount), reward, look);
        case kItemSoldier:
            return rewardUnitCaption(*SoldierModel::create(reward.id, reward.star, reward.amount), reward, look);
        case kItemMaterial: return ui::label(TextConfigs::getResourceName(reward.id), kCaptionSize);
        case kItemSoul:
            // Without this option a soul leaves the switch and gets the reward's general name
            // label below.
            if (look.soulsByTarget) {
                Soul* soul = Soul::create(Item::create(kItemSoul, reward.id, reward.amount));
                // The colour follows the target's own star, even when `unitsByRewardStar` is set.
                return soul ? unitCaption(*soul->getTarget()) : nullptr;
            }
            break;
        case kItemGold: return ui::label(Configs::getText("ui_gold"), look.currencyNameSize, kGoldColor);
        case kItemDiamond: return ui::label(Configs::getText("ui_diamond"), look.currencyNameSize, kDiamondColor);
        default: break;
    }
    return reward.nameLabel(static_cast<int>(kCaptionSize));
}

}  // namespace

namespace ui {

void fillRewardBadge(Node* badge, const Reward& reward, BadgeLook look) {
    ui::add(badge, ui::scaled(badgeIcon(reward, look), kIconScale), kIconPosition, anchor::kCenter);
    // A reward without a caption still shows its icon.
    if (Label* name = caption(reward, look)) ui::add(badge, name, kCaptionPosition);
}

}  // namespace ui
