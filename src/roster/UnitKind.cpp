/*
 * Sends each question about a kind to the hero or the soldier half of the player and the tables,
 * so that callers need no branch of their own. A kind holds nothing but its flag, and the roster,
 * counts and limits are read afresh on each call.
 */
#include "roster/UnitKind.h"

#include "core/Configs.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"

namespace {

constexpr int kFodderHero = 201;
constexpr int kFodderSoldier = 202;

Player* player() {
    return Player::getInstance();
}

}  // namespace

// The result is a list of its own, so callers may sort or filter it without disturbing the
// player's array.
Units UnitKind::roster() const {
    Units units;
    if (const Array* owned = isHero_ ? player()->getHeros() : player()->getSoldiers()) {
        for (UnitModel* unit : owned->items<UnitModel>()) units.emplace_back(unit);
    }
    return units;
}

int UnitKind::count() const {
    return isHero_ ? player()->getHeroNum() : player()->getSoldierNum();
}

void UnitKind::reloadLater() const {
    account::markUnitsDirty(isHero_);
}

// The counts are compared because the flag alone can miss a reward: with 12 units owned and 10 in
// the roster, the roster is stale even when it is not marked dirty.
bool UnitKind::isStale() const {
    const bool dirty = isHero_ ? player()->getHeroDirty() : player()->getSoldierDirty();
    return dirty || count() != std::ssize(roster());
}

int UnitKind::capacity() const {
    return isHero_ ? player()->getHeroLimit() : player()->getSoldierLimit();
}

// The casts are unchecked, so the unit must be of this kind.
bool UnitKind::isInTeam(UnitModel* unit, int team) const {
    return isHero_ ? player()->isHeroInTeam(static_cast<Hero*>(unit), team)
                   : player()->isSoldierInTeam(static_cast<SoldierModel*>(unit), team);
}

bool UnitKind::isFodder(const UnitModel* unit) const {
    return unit->getMid() == pick(kFodderHero, kFodderSoldier);
}

UnitModel* UnitKind::create(int mid, int star, int level) const {
    if (isHero_) return Hero::create(mid, star, level);
    return SoldierModel::create(mid, star, level);
}

int UnitKind::expToFill(int star, int level) const {
    return isHero_ ? configs()->getHeroExp(star, level) : configs()->getSoldierExp(star, level);
}

int UnitKind::expOffered(int star, int level) const {
    return isHero_ ? configs()->getHeroExpOffered(star, level) : configs()->getSoldierExpOffered(star, level);
}

std::string joinIds(const Units& units) {
    std::vector<int64_t> ids;
    for (const UnitModel* unit : units) ids.push_back(unit->getId());
    return joinValues(ids, ",");
}
