/*
 * Joins an owned soul item with its table row and draws it through the hero or soldier it turns
 * into. init() copies the values, and getTarget() builds the unit on first use; names, avatars and
 * portraits come from that unit and are then marked, greyed or shaded. The soul type decides
 * between hero and soldier throughout.
 */
#include "model/bag/Soul.h"

#include "core/Configs.h"
#include "core/TextConfigs.h"
#include "core/TextureUtils.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Looks.h"
#include "model/bag/Item.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "model/units/UnitLooks.h"

namespace {

constexpr int kAbovePicture = 3;
// Where the middles of the name and the count lie under a card of the book.
constexpr Point kNamePosition{57, -5};
constexpr Point kCountPosition{115, -5};
constexpr float kNameGap = 2;

/// Leaves only a dark copy of the picture, to lay over the portrait.
Sprite* toShadow(Sprite* portrait) {
    // Removes the children tagged below the picture, so that the overlay darkens the figure and
    // not what lies around it. The sprite passed in is altered, so it must be one made for this
    // purpose.
    for (int tag = 0; tag < looks::kPortraitPicture; ++tag) portrait->removeChildByTag(tag);
    TextureUtils::enableLowlight(portrait->getChildByTag(looks::kPortraitPicture), 1.0f, 0.8f);
    return portrait;
}

}  // namespace

Soul* Soul::create(Item* item) {
    return make<Soul>(item);
}

bool Soul::init(Item* item) {
    // A null item, an item of another type and a mid without a row all end as a failed init. The
    // amount is copied below, so later changes to the item do not show in this soul.
    const ConfigRow* row = item && item->type == kItemSoul ? configs()->getSoulConfig(item->mid) : nullptr;
    if (!row) return false;
    mid_ = item->mid;
    amount_ = item->amount;
    soulType_ = row->integer("soultype");
    targetMid_ = row->integer("targetmid");
    star_ = row->integer("star");
    synthAmount_ = row->integer("synthamount");
    synthPrice_ = row->integer("synthprice");
    return true;
}

UnitModel* Soul::getTarget() {
    // Once built, the unit is kept, and later changes to targetMid_ or star_ no longer reach it.
    if (target_) return target_;
    if (isHeroSoul()) {
        target_ = Hero::create(targetMid_, star_, 1);
    } else {
        target_ = SoldierModel::create(targetMid_, star_, 1);
    }
    return target_;
}

Hero* Soul::getHero() {
    return dynamic_cast<Hero*>(getTarget());
}

SoldierModel* Soul::getSoldier() {
    return dynamic_cast<SoldierModel*>(getTarget());
}

std::string Soul::getName() {
    return Configs::getText("ui_soul_name", getTarget()->getName());
}

std::string Soul::getInfo() const {
    return isHeroSoul() ? TextConfigs::getHeroInfo(targetMid_) : TextConfigs::getSoldierInfo(targetMid_);
}

std::string Soul::getDesc() {
    return isHeroSoul() ? TextConfigs::getHeroDescription(targetMid_, 1) : getTarget()->getName();
}

Sprite* Soul::getAvatar(bool withAmount) {
    Sprite* avatar = getTarget()->getAvatar(false);
    looks::addCentered(avatar, TextureUtils::getSprite("ua_text_soul_small.png"), {15, 45});
    if (withAmount) looks::addFromCorner(avatar, TextureUtils::getAmountPortion(synthAmount_, amount_), {3, 0});
    return avatar;
}

Sprite* Soul::getPortrait(bool withBackground, bool withName) {
    Sprite* portrait = getTarget()->getPortrait(withBackground, withName);
    // Only the picture turns grey here, whereas getGreyPortrait() also greys the children with
    // lower tags.
    TextureUtils::enableGrayscale(portrait->getChildByTag(looks::kPortraitPicture));
    looks::addCentered(portrait, TextureUtils::getSprite("ua_text_soul.png"), {25, isHeroSoul() ? 200 : 180},
                       kAbovePicture);
    return portrait;
}

Sprite* Soul::plainPortrait() {
    // Soldiers are drawn with their background, heroes without.
    return getTarget()->getPortrait(/*withBackground=*/!isHeroSoul());
}

Sprite* Soul::getGreyPortrait() {
    Sprite* portrait = plainPortrait();
    for (int tag = 0; tag <= looks::kPortraitPicture; ++tag) {
        TextureUtils::enableGrayscale(portrait->getChildByTag(tag));
    }
    return portrait;
}

Sprite* Soul::getIllustration() {
    Sprite* portrait = plainPortrait();
    portrait->setScale(isHeroSoul() ? 0.7f : 0.75f);
    // The shadow needs a second portrait because toShadow() strips the one it is given. With 10 of
    // 30 souls the figure is dark; from 30 on it shows in full.
    if (amount_ < synthAmount_) looks::addFromCorner(portrait, toShadow(plainPortrait()), {}, kAbovePicture);

    Sprite* card = looks::canvas({160, 180});
    looks::addAnchored(card, portrait, anchor::kBottom, {80, 0});
    Label* name = looks::label(getTarget()->getName(), 12);
    Label* count = looks::label(formatText("%d/%d", amount_, synthAmount_), 12, color::kGreen);
    // A long name is shrunk about its middle rather than run into the count.
    const float room = 2 * (kCountPosition.x - count->getWidth() / 2 - kNameGap - kNamePosition.x);
    // The name is centred, so its room is twice the distance from its middle to the count's left
    // edge less the gap. A count 30 wide leaves 2 * (115 - 15 - 2 - 57) = 82, and a name 100 wide
    // is scaled to 0.82. A count so wide that no room is left would give a zero or negative scale,
    // hence the first test.
    if (room > 0 && name->getWidth() > room) name->setScale(room / name->getWidth());
    looks::addCentered(card, name, kNamePosition);
    looks::addCentered(card, count, kCountPosition);
    return card;
}

Label* Soul::getNameLabel(int fontSize) {
    return looks::label(getName(), static_cast<float>(fontSize), looks::unitColor(star_));
}
