/*
 * Computes a hero's statistics, power and pictures from its configuration, its level and its gear.
 * Construction sets the identity first, and applyConfig then fills in the base values. The plain
 * getters add the bonus of the worn gear to these, while the WithGears forms do so for gear that
 * the caller passes. Final attack, final defences and power all build on those getters, so a
 * change to a gear bonus reaches every one of them.
 */
#include "model/units/Hero.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextConfigs.h"
#include "engine/base/Numbers.h"
#include "engine/render/Sprite.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "model/units/UnitLooks.h"
#include "tutorial/Guide.h"

namespace {

constexpr int kPlaceholderMid = 0;
constexpr int kPlaceholderRace = 1;
constexpr int kPlaceholderStar = 4;

/// Two, three and four pieces of a set each add one row.
constexpr int kSetBonusRows = 3;

// Adds up the rows that the piece count has reached: 1 piece gives none, 3 pieces give rows 0 and
// 1, and 5 pieces still stop at three rows.
int setBonus(int setId, int pieces, const char* column) {
    const Array* rows = configs()->getGearCordProperties(setId);
    int total = 0;
    for (int i = 0; i < std::min(pieces - 1, kSetBonusRows); ++i) {
        if (const auto* row = rows->at<ConfigRow>(i)) total += row->integer(column);
    }
    return total;
}

/// What the pieces add to the given statistics, with the bonuses of their sets.
int gearBonus(const Dictionary* gears, std::initializer_list<Gear::Stat> stats, const char* setColumn) {
    if (!gears) return 0;
    int total = 0;
    std::map<int, int> piecesBySet;
    for (const Gear* gear : gears->items<Gear>()) {
        for (const Gear::Stat stat : stats) total += gear->getStat(stat);
        // A set id below 1 means that the piece belongs to no set.
        if (gear->getCordId() >= 1) ++piecesBySet[gear->getCordId()];
    }
    // Set bonuses wait until all the gear is counted, because they depend on the final number of
    // pieces.
    for (const auto& [setId, pieces] : piecesBySet) total += setBonus(setId, pieces, setColumn);
    return total;
}

// With 1000 health, 100 damage and 50 defence this gives (3000 + 2000 + 1000) / 10 = 600.
int powerOf(int hp, int damage, float defences) {
    return (engine::wholePart(static_cast<float>(damage) * 30 + defences * 40.0) + hp) / 10;
}

}  // namespace

Hero::Hero(int mid, int star, int level) {
    mid_ = mid;
    star_ = star;
    level_ = level;
    applyConfig();
}

Hero* Hero::create(int mid, int star, int level) {
    return construct<Hero>(mid, star, level);
}

Hero* Hero::createWithString(const std::string& text) {
    enum { kFirstSkillLevel = 6, kLocked = 9 };
    const Record record(text);
    Hero* hero = construct<Hero>();
    hero->readIdentity(record);
    for (int i = 0; i < kSkillCount; ++i) hero->setSkillLevel(i, record.integer(kFirstSkillLevel + i));
    hero->setLocked(record.integer(kLocked) >= 1);
    // Must follow readIdentity, because the row is looked up by `mid_` and `star_`.
    hero->applyConfig();
    return hero;
}

void Hero::applyConfig() {
    const ConfigRow* row = configs()->getHeroConfig(mid_, star_);
    // Without a row the hero turns into the placeholder, and the statistics below keep the values
    // they had.
    if (!row) {
        mid_ = kPlaceholderMid;
        race_ = kPlaceholderRace;
        star_ = kPlaceholderStar;
        return;
    }
    readCommonColumns(row);
    dodge_ = row->integer("dodge");
    antiCrit_ = row->integer("antiCrit");
    mp_ = grownValue(row, "mp");
    hp_ = grownValue(row, "hp");
    defence_ = grownValue(row, "defence");
    magicDefence_ = grownValue(row, "defencemage");
}

// Asked anew on each call, so the getters follow a change of gear without any refresh here.
Dictionary* Hero::wornGears() const {
    return GearManager::getInstance()->getGearsByHeroId(id_);
}

int Hero::getHp() const {
    return getHpWithGears(wornGears());
}

int Hero::getDamage() const {
    return getDamageWithGears(wornGears());
}

int Hero::getDefence() const {
    return getDefenceWithGears(wornGears());
}

int Hero::getMagicDefence() const {
    return getMagicDefenceWithGears(wornGears());
}

int Hero::getHpWithGears(Dictionary* gears) const {
    return hp_ + gearBonus(gears, {Gear::kHp}, "hp");
}

int Hero::getDamageWithGears(Dictionary* gears) const {
    // General attack counts for every hero; the typed attack and the set column follow the attack
    // type, and anything not physical counts as magic.
    return damage_ + (attackType_ == kPhysicalAttack
                          ? gearBonus(gears, {Gear::kAttack, Gear::kPhysicalAttack}, "physicalattack")
                          : gearBonus(gears, {Gear::kAttack, Gear::kMagicAttack}, "magicattack"));
}

int Hero::getDefenceWithGears(Dictionary* gears) const {
    return defence_ + gearBonus(gears, {Gear::kDefence}, "physicaldefence");
}

int Hero::getMagicDefenceWithGears(Dictionary* gears) const {
    return magicDefence_ + gearBonus(gears, {Gear::kMagicDefence}, "magicdefence");
}

int Hero::getPower() const {
    // The defences are rounded one by one: 15 and 15 with a factor of 2 give 7 + 7 = 14, where
    // getPowerWithGears gets 15.
    return powerOf(getHp(), getDamage(), static_cast<float>(getFinalDef() + getFinalMagicDef()));
}

// Unlike getPower, this does not round each defence down, so the two can differ slightly for the same gear.
int Hero::getPowerWithGears(Dictionary* gears) const {
    const int defences = getDefenceWithGears(gears) + getMagicDefenceWithGears(gears);
    return powerOf(getHpWithGears(gears), getDamageWithGears(gears), static_cast<float>(defences) / defenceFactor());
}

float Hero::defenceFactor() const {
    const ConfigRow* row = configs()->getAttackAdjustment(level_);
    const float factor = row ? row->number("hero_def_factor") : 0;
    // A missing row or a zero factor becomes 1, since callers divide by the result.
    return factor != 0 ? factor : 1;
}

void Hero::setCurHp(int hp) {
    // The upper limit includes the worn gear, so the gear must be in place before the health is
    // set.
    currentHp_ = std::min(std::max(hp, 0), getHp());
}

void Hero::setCurMp(int mp) {
    currentMp_ = std::max(std::min(mp, mp_), 0);
}

int Hero::getFinalAttack() const {
    const float attack = static_cast<float>(getDamage()) * attackRatio_;
    switch (bonusKind_) {
        case kDesperationBonus:
            // The bonus is a percentage for each step: 4 steps of 10 turn an attack of 200 into
            // 280.
            return engine::wholePart(static_cast<double>(attack) * (100 + desperationSteps() * bonusValue_) / 100);
        case kFlatBonus: return engine::wholePart(attack + static_cast<float>(bonusValue_));
        default: return engine::wholePart(attack);
    }
}

// One step for each full 5 percent of health below half: 30 percent left gives 4 steps, 47 percent
// gives none.
int Hero::desperationSteps() const {
    const int fullHp = getHp();
    if (fullHp <= 0) return 0;
    // Widened to 64 bits because health times 100 could overflow an int.
    const auto percentLeft = static_cast<int>(int64_t{currentHp_} * 100 / fullHp);
    return std::max(0, (50 - percentLeft) / 5);
}

int Hero::getFinalDef() const {
    return engine::wholePart(static_cast<float>(getDefence()) / defenceFactor());
}

int Hero::getFinalMagicDef() const {
    return engine::wholePart(static_cast<float>(getMagicDefence()) / defenceFactor());
}

void Hero::setAttackBonus(int kind, int value) {
    bonusKind_ = kind;
    bonusValue_ = value;
}

int Hero::getSkillLevel(int index) const {
    const int levels[kSkillCount] = {skillLevel1_, skillLevel2_, skillLevel3_};
    return index >= 0 && index < kSkillCount ? levels[index] : 0;
}

void Hero::setSkillLevel(int index, int level) {
    int* const levels[kSkillCount] = {&skillLevel1_, &skillLevel2_, &skillLevel3_};
    // An index out of range is ignored here, and getSkillLevel answers it with 0.
    if (index >= 0 && index < kSkillCount) *levels[index] = level;
}

int Hero::getBattleSkillLevel(int index) const {
    // During the guide, up to and including its first stage, every skill counts as level 0 in
    // battle.
    const bool notYetTaught = guide::guiding && guide::phase <= guide::Phase::kFirstStage;
    return notYetTaught || isSkillLocked(index) ? 0 : getSkillLevel(index);
}

std::string Hero::getHeroType() const {
    return TextConfigs::getHeroType(mid_, star_);
}

Sprite* Hero::getAvatar(bool withLevel) const {
    Sprite* avatar = looks::heroBox(mid_, star_);
    if (withLevel) looks::addLevel(avatar, level_, looks::kAvatarLevel);
    looks::addStars(avatar, star_);
    return avatar;
}

Sprite* Hero::getLargeAvatar(bool withLevel) const {
    Sprite* avatar = getAvatar(withLevel);
    // The tagged label exists only if the level was asked for; it is then moved to the bottom
    // centre.
    if (Node* level = avatar->getChildByTag(looks::kAvatarLevel)) {
        level->setAnchorPoint(anchor::kCenter);
        level->setPosition(avatar->getWidth() / 2 - 4, 5);
    }
    return avatar;
}

Sprite* Hero::getBattleAvatar() const {
    return looks::heroPicture(mid_, star_, "avatar");
}

Sprite* Hero::getPortrait(bool withBackground, bool withName, bool withBuff) const {
    // The name label is created only when it is wanted; null leaves it out.
    return looks::heroPortrait({.star = star_,
                                .level = level_,
                                .race = race_,
                                .picture = looks::heroPicture(mid_, star_, "portrait"),
                                .name = withName ? getNameLabel() : nullptr,
                                .withBackground = withBackground,
                                .withBuff = withBuff});
}
