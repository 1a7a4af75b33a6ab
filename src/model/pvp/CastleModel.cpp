/*
 * Extends a tower with build places, a defence team and pictures of its own. The table row of the
 * kind and level opens places, both on construction and whenever applyConfig() runs. The defenders
 * come from one of the player's teams through setTeamid() or are set one by one, and their power
 * feeds the extra statistics through teamBonus(). A power that was set goes before one that is
 * summed from the defenders.
 */
#include "model/pvp/CastleModel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextureUtils.h"
#include "engine/base/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/values/Integer.h"
#include "model/Looks.h"
#include "model/bag/Gear.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

namespace {

// The guns are added after the hero, so it is the higher number that keeps him in front of them.
constexpr int kGunZ = 3;
constexpr int kHeroZ = 4;
constexpr Point kLevelPlaqueCorner{18, 15};

// The places that a level of the table adds, written "(3,4,5)".
std::vector<int> addedPlaces(const ConfigRow& row) {
    // Without its brackets the text is a plain record, so "(3,4,5)" gives 3, 4 and 5.
    std::string places = row.text("buildplaces");
    std::erase(places, '(');
    std::erase(places, ')');
    return Record(places).integers();
}

bool isSoldierSlot(int slot) {
    return slot >= 0 && slot < TeamSlot::kSoldiers;
}

/// A castle of another grade has its guns where a new sprite stands.
std::array<Point, 2> gunPositions(int star) {
    if (star == 1) return {Point{60, 84.5f}, Point{260, 84.5f}};
    if (star == 2 || star == 3) return {Point{64, 89.5f}, Point{258, 89.5f}};
    return {Point{}, Point{}};
}

}  // namespace

// The base constructor runs only its own applyConfig(), at a time when places_ does not exist yet.
// The places are therefore filled with 0 and unlocked here, in that order.
CastleModel::CastleModel(int mid, int level) : TowerModel(mid, level, 0), places_(Array::create()) {
    for (int place = 0; place < kPlaceCount; ++place) places_->addInteger(0);
    unlockPlaces();
}

CastleModel* CastleModel::create(int mid, int level) {
    return construct<CastleModel>(mid, level);
}

// Only the kind, level and id are carried over; the other values come from the table or keep their
// defaults.
CastleModel* CastleModel::createWithTower(TowerModel* tower) {
    CastleModel* castle = create(tower->getMid(), tower->getLevel());
    castle->setId(tower->getId());
    return castle;
}

void CastleModel::applyConfig() {
    TowerModel::applyConfig();
    unlockPlaces();
}

void CastleModel::unlockPlaces() {
    const ConfigRow* row = configs()->getTowerConfig(mid_, level_);
    if (!row) return;
    // Nothing sets a place back to 0, so what this castle has opened stays open when its level
    // changes.
    for (const int place : addedPlaces(*row)) places_->replace(place, Integer::create(1));
}

// The places only grow with the levels, so the first level that adds it is the one. A place that a castle does not
// have never opens.
int CastleModel::levelUnlocking(int mid, int place, int level) {
    // Places run from 0 to 20. For any other the search passes every level: if the table ends at
    // level 30, asking for place 21 from level 1 gives 31.
    const bool exists = place >= 0 && place < kPlaceCount;
    for (;; ++level) {
        const ConfigRow* row = configs()->getTowerConfig(mid, level);
        // The missing row is tested first, both to end the loop and to keep addedPlaces() from
        // reading a null row.
        if (!row || (exists && std::ranges::count(addedPlaces(*row), place) > 0)) return level;
    }
}

bool CastleModel::isPlaceUnlocked(int place) const {
    return places_->integer(place) == 1;
}

// Searches from the last team down, so an index of -1 means that no team has the id. In that case
// the castle is left as it was.
bool CastleModel::setTeamid(int64_t teamId) {
    const Player* player = Player::getInstance();
    int index = Player::kTeamCount - 1;
    while (index >= 0 && player->getTeamId(index) != teamId) --index;
    if (index < 0) return false;

    hero_ = player->getHeroOfTeam(index);
    Array* soldiers = player->getSoldiersOfTeam(index);
    // The team may have no soldier list at all, and single slots in it may be empty.
    for (int slot = 0; soldiers && slot < soldiers->count(); ++slot) {
        if (SoldierModel* soldier = soldiers->at<SoldierModel>(slot)) setSoldier(soldier, slot);
    }
    // This total is kept as the set power. While it is at least 1, replacing a defender does not
    // change getTeamPower().
    teamPower_ = player->getPowerByHeroAndSoldiers(hero_, soldiers);
    return true;
}

void CastleModel::setHero(Hero* hero) {
    hero_ = hero;
}

SoldierModel* CastleModel::getSoldier(int slot) const {
    return isSoldierSlot(slot) ? soldiers_[static_cast<size_t>(slot)].get() : nullptr;
}

void CastleModel::setSoldier(SoldierModel* soldier, int slot) {
    if (isSoldierSlot(slot)) soldiers_[static_cast<size_t>(slot)] = soldier;
}

void CastleModel::setGears(const std::vector<Gear*>& gears) {
    // A new dictionary drops the gear of an earlier call. The gear counts only in the sum made by
    // getTeamPower(), and only if there is a hero.
    gears_ = Dictionary::create();
    for (Gear* gear : gears) gears_->set(gear->getPosition(), gear);
}

int CastleModel::getTeamPower() const {
    // A set power below 1 means none, so setTeamPower(0) goes back to the sum over hero and
    // soldiers.
    if (teamPower_ >= 1) return teamPower_;
    int power = 0;
    if (hero_) power = gears_ ? hero_->getPowerWithGears(gears_) : hero_->getPower();
    for (const SoldierModel* soldier : soldiers_) {
        if (soldier) power += soldier->getTeamShare();
    }
    return power;
}

int CastleModel::teamBonus(const char* systemKey) const {
    // The configured value is a percentage of the team's power: 2.5 with a power of 1300 gives
    // 32.5 before wholePart() is applied.
    return engine::wholePart(configs()->getSystemConfigFloat(systemKey) * static_cast<float>(getTeamPower()) / 100);
}

int CastleModel::getExtraHP() const {
    return teamBonus("base_life_add");
}

int CastleModel::getExtraDef() const {
    return teamBonus("base_pdef_add");
}

int CastleModel::getExtraMDef() const {
    return teamBonus("base_mdef_add");
}

int CastleModel::getExtraAttack() const {
    return teamBonus("base_attack_add");
}

Sprite* CastleModel::getAvatar(bool /*withLevel*/) const {
    Sprite* avatar = looks::canvas({40, 80});
    // The picture's bottom edge stands at the middle of the canvas. The tag is on this child,
    // whereas in getPortrait() it is on the returned sprite itself.
    looks::addAnchored(avatar, sheetSprite(formatText("uc_castleavatar%d_l%d.png", mid_, star_)), anchor::kBottom,
                       {20, 40}, 0, kPictureTag);
    return avatar;
}

Sprite* CastleModel::getPortrait(bool withLevel) const {
    Sprite* picture = getBasePortrait(false);
    picture->setTag(kPictureTag);
    if (hero_) looks::addCentered(picture, hero_->getAvatar(true), looks::centerOf(picture), kHeroZ);
    for (const Point position : gunPositions(star_)) {
        looks::addCentered(picture, sheetSprite(formatText("tower%d_l%d_gun.png", mid_, star_)), position, kGunZ);
    }
    if (withLevel) {
        Sprite* plaque = sheetSprite("ui_pvp_level_bg.png");
        looks::addCentered(plaque, TextureUtils::getLevelText(level_), {29, 23});
        looks::addFromCorner(picture, plaque, kLevelPlaqueCorner);
    }
    return picture;
}
