// The player's roster and teams.

#include <algorithm>

#include "core/Record.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

namespace {

enum TeamField { kTeamId, kHeroId, kFirstSoldierId };

/// Units that are not owned have id 0, which must not match an empty place.
bool hasId(const UnitModel* unit, int64_t id) {
    return unit && id != 0 && unit->getId() == id;
}

template <class Unit>
Unit* findById(const Array* units, int64_t id) {
    // A null list finds nothing, so lookups work before the roster is loaded.
    return units ? units->find<Unit>([id](const Unit* unit) { return hasId(unit, id); }) : nullptr;
}

/// Places beyond the end of the record keep their ids.
void readSoldierIds(TeamSlot& slot, const Record& record, int firstField) {
    int field = firstField;
    for (int64_t& id : slot.soldierIds) {
        // `field` advances only when a field was read. With `firstField` 2 and a record of four
        // fields, the first two places take fields 2 and 3, and the rest keep what they held.
        if (record.has(field)) id = record.longInteger(field++);
    }
}

void append(RefPtr<Array>& units, UnitModel* unit) {
    if (!unit) return;
    if (!units) units = Array::create();
    units->add(unit);
}

void removeFrom(Array* units, int& count, const Array* leaving) {
    if (!leaving) return;
    // The count falls by the size of `leaving`, whether or not its units are in the list, and even
    // when there is no list. Callers must pass only owned units: with 10 counted and 3 leaving, 7
    // remain.
    count -= leaving->count();
    if (units) units->removeAll(leaving);
}

}  // namespace

void Player::setHeros(Array* heroes) {
    heroes_ = heroes;
    heroCount_ = heroes ? heroes->count() : 0;
    sortHeros();
}

void Player::setSoldiers(Array* soldiers) {
    soldiers_ = soldiers;
    soldierCount_ = soldiers ? soldiers->count() : 0;
    sortSoldiers();
}

// Leaves `heroCount_` and the order as they are; `setHeros` sets the count, and `sortHeros` the
// new hero's flag and place.
void Player::addHero(Hero* hero) {
    append(heroes_, hero);
}

void Player::addSoldier(SoldierModel* soldier) {
    append(soldiers_, soldier);
}

void Player::removeHeros(Array* heroes) {
    removeFrom(heroes_, heroCount_, heroes);
}

void Player::removeSoldiers(Array* soldiers) {
    removeFrom(soldiers_, soldierCount_, soldiers);
}

Hero* Player::findHeroById(int64_t id) const {
    return findById<Hero>(heroes_, id);
}

void Player::sortHeros() {
    if (!heroes_) return;
    // The flag covers a hero in any team, while `activeHero_` below is the current team's alone.
    for (Hero* hero : heroes_->items<Hero>()) hero->setIsActive(isActive(hero));

    activeHero_ = getHeroOfTeam(teamIndex_);
    if (activeHero_) {
        // Taken out first, so that putting the hero at the front does not list it twice.
        heroes_->remove(activeHero_);
        heroes_->insert(0, activeHero_);
    }
}

void Player::sortSoldiers() {
    if (!soldiers_) return;
    for (SoldierModel* soldier : soldiers_->items<SoldierModel>()) soldier->setIsActive(isActive(soldier));

    // Must be refreshed before the sort, because the comparison looks soldiers up in it. Two
    // soldiers both inside or both outside the team compare as equal, which keeps the ordering
    // valid.
    activeSoldiers_ = findSoldiers(currentTeam());
    soldiers_->sort<Ref>([this](const Ref* left, const Ref* right) {
        return activeSoldiers_->contains(left) && !activeSoldiers_->contains(right);
    });
}

void Player::setTeamIndex(int index) {
    if (!isTeamIndex(index)) return;
    teamIndex_ = index;
    sortHeros();
    sortSoldiers();
}

void Player::setTeamId(int64_t id) {
    // The slot and `teamId_` change together, since `initTeam` finds the current team by comparing
    // the two.
    teamId_ = currentTeam().teamId = id;
}

void Player::setActiveHeroId(int64_t id) {
    activeHeroId_ = currentTeam().heroId = id;
    sortHeros();
}

void Player::setActiveSoldierIds(const std::string& ids) {
    readSoldierIds(currentTeam(), Record(ids), 0);
    sortSoldiers();
}

void Player::initTeam(const std::vector<std::string>& records) {
    // Surplus records are ignored, and teams without a record keep their ids.
    for (size_t i = 0; i < std::min(records.size(), teams_.size()); ++i) {
        const Record record(records[i]);
        TeamSlot& slot = teams_[i];
        slot.teamId = record.longInteger(kTeamId);
        if (record.has(kHeroId)) slot.heroId = record.longInteger(kHeroId);
        readSoldierIds(slot, record, kFirstSoldierId);
        // `teamId_` must already hold the current team's id; with no match, `teamIndex_` stays as
        // it was.
        if (slot.teamId == teamId_) teamIndex_ = static_cast<int>(i);
    }
    sortHeros();
    sortSoldiers();
}

void Player::updateTeam(int index, Hero* hero, Array* soldiers) {
    if (!isTeamIndex(index)) return;
    TeamSlot& slot = teams_[static_cast<size_t>(index)];
    slot.heroId = hero ? hero->getId() : 0;
    int place = 0;
    for (int64_t& id : slot.soldierIds) {
        const SoldierModel* soldier = soldiers ? soldiers->at<SoldierModel>(place++) : nullptr;
        // A place with no soldier gets id 0, which `hasId` never matches, so the former soldier
        // does not linger there.
        id = soldier ? soldier->getId() : 0;
    }
    sortHeros();
    sortSoldiers();
}

int64_t Player::getTeamId(int index) const {
    return team(index).teamId;
}

Hero* Player::getHeroOfTeam(int index) const {
    return findHeroById(team(index).heroId);
}

Array* Player::getSoldiersOfTeam(int index) const {
    Array* soldiers = findSoldiers(team(index));
    // An incomplete team gives null, so `isSoldierInTeam` and `getLeadershipOfTeam` ignore its
    // soldiers, although `isActive` still counts them as placed.
    return soldiers->count() == TeamSlot::kSoldiers ? soldiers : nullptr;
}

bool Player::isHeroInTeam(Hero* hero, int index) const {
    const Hero* leader = getHeroOfTeam(index);
    return leader && hasId(hero, leader->getId());
}

bool Player::isSoldierInTeam(SoldierModel* soldier, int index) const {
    return soldier && findById<SoldierModel>(getSoldiersOfTeam(index), soldier->getId());
}

bool Player::isActive(const Hero* hero) const {
    return std::any_of(teams_.begin(), teams_.end(), [hero](const TeamSlot& slot) { return hasId(hero, slot.heroId); });
}

bool Player::isActive(const SoldierModel* soldier) const {
    for (const TeamSlot& slot : teams_) {
        for (const int64_t id : slot.soldierIds) {
            if (hasId(soldier, id)) return true;
        }
    }
    return false;
}

int Player::getLeadershipOfTeam(int index) const {
    const Hero* hero = getHeroOfTeam(index);
    int total = hero ? hero->getLeadership() : 0;
    if (const Array* soldiers = getSoldiersOfTeam(index)) {
        for (const SoldierModel* soldier : soldiers->items<SoldierModel>()) total += soldier->getLeadership();
    }
    return total;
}

int Player::getPowerByHeroAndSoldiers(Hero* hero, Array* soldiers) const {
    int total = hero ? hero->getPower() : 0;
    if (soldiers) {
        for (const SoldierModel* soldier : soldiers->items<SoldierModel>()) total += soldier->getTeamShare();
    }
    return total;
}

const TeamSlot& Player::team(int index) const {
    // An index out of range reads as a default slot, so the getters need no check of their own. It
    // is static because a reference to it is returned.
    static constexpr TeamSlot kEmpty;
    return isTeamIndex(index) ? teams_[static_cast<size_t>(index)] : kEmpty;
}

Array* Player::findSoldiers(const TeamSlot& slot) const {
    Array* found = Array::create();
    if (!soldiers_) return found;
    for (SoldierModel* soldier : soldiers_->items<SoldierModel>()) {
        for (const int64_t id : slot.soldierIds) {
            // Follows the roster's order, not the slot's. An id whose soldier is not in the roster
            // adds nothing, which is how `getSoldiersOfTeam` can come up short.
            if (hasId(soldier, id) && found->count() < TeamSlot::kSoldiers) found->add(soldier);
        }
    }
    return found;
}
