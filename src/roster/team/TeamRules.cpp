#include "roster/team/TeamRules.h"

#include <algorithm>

#include "core/Configs.h"
#include "engine/values/Array.h"
#include "model/Player.h"

bool teams::canSwitch() {
    return Player::getInstance()->getLevel() >= configs()->getSystemConfig("function_multiteam_level");
}

int teams::neighbour(int index, int direction) {
    return (index + direction + Player::kTeamCount) % Player::kTeamCount;
}

int teams::nextWithHero(int index, int direction) {
    for (const int candidate : {neighbour(index, direction), neighbour(index, -direction)}) {
        if (Player::getInstance()->getHeroOfTeam(candidate)) return candidate;
    }
    return index;
}

int teams::directionTo(int from, int to) {
    return neighbour(from, kNext) == to ? kNext : kPrevious;
}

TeamDraft TeamDraft::stored(int index) {
    const Player* player = Player::getInstance();
    TeamDraft team;
    team.hero = player->getHeroOfTeam(index);
    if (const Array* members = player->getSoldiersOfTeam(index)) {
        for (SoldierModel* soldier : members->items<SoldierModel>()) team.soldiers.emplace_back(soldier);
    }
    return team;
}

int TeamDraft::placeOf(const UnitModel* soldier) const {
    const auto found =
        std::ranges::find_if(soldiers, [&](const auto& own) { return own->getId() == soldier->getId(); });
    return found == soldiers.end() ? -1 : static_cast<int>(found - soldiers.begin());
}

bool TeamDraft::isFull() const {
    return std::ssize(soldiers) >= TeamSlot::kSoldiers;
}

bool TeamDraft::hasKind(int mid) const {
    return std::ranges::any_of(soldiers, [mid](const auto& soldier) { return soldier->getMid() == mid; });
}

bool TeamDraft::isChangedFrom(const TeamDraft& original) const {
    if ((hero || original.hero) && !hasHero(original.hero)) return true;
    return std::ranges::any_of(soldiers, [&](const auto& soldier) { return original.placeOf(soldier) < 0; });
}

const char* TeamDraft::saveRefusal(bool isCurrentTeam) const {
    if (hero) return isFull() ? nullptr : "tip_soldiers_needed";
    if (!soldiers.empty()) return "tip_hero_needed";
    return isCurrentTeam ? "tip_cur_team_empty" : nullptr;
}

int TeamDraft::leadership() const {
    int total = hero ? hero->getLeadership() : 0;
    for (const auto& soldier : soldiers) total += soldier->getLeadership();
    return total;
}

int TeamDraft::power() const {
    return Player::getInstance()->getPowerByHeroAndSoldiers(hero, soldierArray());
}

Array* TeamDraft::soldierArray() const {
    Array* array = Array::create();
    for (const auto& soldier : soldiers) array->add(soldier);
    return array;
}
