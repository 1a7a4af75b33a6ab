/*
 * Works out what a unit's next star costs and compares that with the roster and the bag.
 * EnhanceCost::of turns the configured rows into entries, and the other methods only read those
 * entries. The result is a snapshot: it has to be made again once the roster or the bag has
 * changed. findOverloadedTeam is a separate check, on leadership instead of cost.
 */
#include "roster/detail/EnhanceCost.h"

#include <algorithm>

#include "core/Configs.h"
#include "model/Player.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"

namespace {

constexpr size_t kMostEntries = 5;

// The receiver is told apart by its address, since a second unit may share its mid and star.
bool canBeSpared(const UnitModel* candidate, const UnitModel* receiver, int star) {
    return candidate != receiver && candidate->getMid() == receiver->getMid() && candidate->getStar() == star &&
           !candidate->getLocked() && !candidate->getIsActive();
}

}  // namespace

EnhanceCost EnhanceCost::of(UnitKind kind, const UnitModel* unit) {
    EnhanceCost cost;
    const int type = kind.isHero() ? kItemHero : kItemSoldier;
    const Array* rows = configs()->getEnhanceResc(type, unit->getStar(), unit->getAttackType());
    // Without rows the cost has no entries, and isMet then holds, as all_of does for an empty
    // list.
    if (!rows) return cost;

    const Units roster = kind.roster();
    auto found = roster.begin();
    for (const Dictionary* row : rows->items<Dictionary>()) {
        if (cost.entries.size() == kMostEntries) break;
        Entry& entry = cost.entries.emplace_back();
        // Types below kItemMaterial ask for a unit; every other row is looked up as a material.
        entry.isUnit = row->integer("type") < kItemMaterial;
        if (entry.isUnit) {
            entry.star = row->integer("star");
            found = std::find_if(found, roster.end(),
                                 [&](const UnitModel* candidate) { return canBeSpared(candidate, unit, entry.star); });
            if (found != roster.end()) entry.unit = *found;
        } else {
            entry.mid = row->integer("mid");
            entry.amount = row->integer("amount");
            entry.owned = ItemManager::getInstance()->getItem(kItemMaterial, entry.mid)->amount;
        }
    }
    return cost;
}

bool EnhanceCost::isMet() const {
    return std::ranges::all_of(entries, &Entry::isMet);
}

Units EnhanceCost::units() const {
    Units units;
    for (const Entry& entry : entries) {
        // The pointer is null both for a material and for a unit that was not found, so one test
        // leaves out both.
        if (entry.unit) units.push_back(entry.unit);
    }
    return units;
}

std::vector<account::Material> EnhanceCost::materials() const {
    std::vector<account::Material> materials;
    for (const Entry& entry : entries) {
        if (!entry.isUnit) materials.push_back({entry.mid, entry.amount});
    }
    return materials;
}

std::optional<int> findOverloadedTeam(UnitKind kind, UnitModel* unit) {
    const Player* player = Player::getInstance();
    // A copy one star higher at the same level tells what leadership the unit will take. Only the
    // rise is added, as the team's sum already counts the unit: if it goes from 10 to 16 in a team
    // at 95, the team needs 95 + 6 = 101, too much for a player with 100. Needing exactly 100
    // would still fit.
    const UnitModel* enhanced = kind.create(unit->getMid(), unit->getStar() + 1, unit->getLevel());
    const int extra = enhanced->getLeadership() - unit->getLeadership();
    for (int team = 0; team < Player::kTeamCount; ++team) {
        if (kind.isInTeam(unit, team) && player->getLeadership() < player->getLeadershipOfTeam(team) + extra) {
            return team;
        }
    }
    return std::nullopt;
}
