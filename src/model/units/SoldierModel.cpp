/*
 * Builds soldiers from bare numbers or from text records, fills their statistics from the soldier
 * table and draws them. Each way of building sets the kind, star and level first and calls
 * applyConfig last, because the row is chosen by kind and star and its growing columns are scaled
 * by level. Whoever changes one of these three later must call applyConfig again, or the
 * statistics stay those of the old values.
 */
#include "model/units/SoldierModel.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "core/TextureUtils.h"
#include "engine/render/Sprite.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/units/UnitLooks.h"

namespace {

constexpr int kPowerPerDamage = 7;

Sprite* picture(int mid, int star, const char* kind) {
    return TextureUtils::getSprite("soldier%d_l%d_%s.png", mid, looks::artGrade(star), kind);
}

}  // namespace

SoldierModel::SoldierModel(int mid, int star, int level) {
    mid_ = mid;
    level_ = level;
    setStar(star);
    applyConfig();
}

SoldierModel* SoldierModel::create(int mid, int star, int level) {
    return construct<SoldierModel>(mid, star, level);
}

SoldierModel* SoldierModel::createWithString(const std::string& text) {
    constexpr int kLocked = 6;
    const Record record(text);
    SoldierModel* soldier = construct<SoldierModel>();
    // This sets the star through the virtual setStar, so a star of 7 in the record is stored as 5
    // before the table is searched.
    soldier->readIdentity(record);
    soldier->setLocked(record.integer(kLocked) >= 1);
    soldier->applyConfig();
    return soldier;
}

SoldierModel* SoldierModel::createWithSimpleString(const std::string& text) {
    enum { kMid, kStar, kLevel };
    const Record record(text);
    // The level is the last field, so testing it alone also covers the two before it.
    if (!record.has(kLevel)) return nullptr;
    return create(record.integer(kMid), record.integer(kStar), record.integer(kLevel));
}

void SoldierModel::applyConfig() {
    const ConfigRow* row = configs()->getSoldierConfig(mid_, star_);
    if (!row) return;
    readCommonColumns(row);
    combo_ = row->integer("combo");
    crit_ = row->integer("crit");
}

void SoldierModel::setStar(int star) {
    // Only the upper end is held: 7 becomes 5, while 0 stays 0.
    star_ = std::min(star, kMaxStar);
}

int SoldierModel::getPower() const {
    return damage_ * kPowerPerDamage;
}

int SoldierModel::getTeamShare() const {
    // Whole-number division drops the remainder, so a share may lie a fraction below the exact
    // quotient.
    return getPower() / TeamSlot::kSoldiers;
}

std::string SoldierModel::getName() const {
    return TextConfigs::getSoldierName(mid_, star_);
}

Sprite* SoldierModel::getAvatar(bool withLevel) const {
    Sprite* frame = TextureUtils::getSprite("ua_warrior_box_l%d.png", star_);
    Sprite* avatar = looks::canvas(frame->getContentSize());
    looks::addFromCorner(avatar, frame);
    looks::addCentered(avatar, picture(mid_, star_, "avatar"), looks::centerOf(avatar, {-3, 4}));
    if (withLevel) looks::addLevel(avatar, level_);
    looks::addStars(avatar, star_);
    return avatar;
}

Sprite* SoldierModel::getPortrait(bool withBackground, bool withName, bool withBuff) const {
    // A null name makes the portrait leave the label out, so the label is built only on request.
    return looks::soldierPortrait({.star = star_,
                                   .level = level_,
                                   .race = race_,
                                   .picture = picture(mid_, star_, "portrait"),
                                   .name = withName ? getNameLabel() : nullptr,
                                   .withBackground = withBackground,
                                   .withBuff = withBuff});
}
