/*
 * Works out one hit without a script. The target and the units in the area are gathered into one
 * list first, then struck in order, the first as the target and the rest by the bystander rules.
 * Two tables keyed by the attack's type change what a strike does; a type in neither table deals a
 * plain hit to everyone, apart from the weaker splash of a row attack.
 */
#include "battle/attack/BuiltInDamage.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "battle/attack/Attack.h"
#include "engine/base/Random.h"

namespace {

constexpr int kNoHarm = 0;
// A marker for strike, which calls kill for it and does not pass it on as a harm effect.
constexpr int kInstantKill = -1;
constexpr float kAlways = 100;

/// What a soldier type does to a unit beyond a plain hit.
struct Quirk {
    /// The percent chance of the harm; for bystanders, of being affected at all.
    float chance = kAlways;
    int harm = kNoHarm;
    int seconds = 0;
    /// The share of the damage; with 0 the unit is not hit.
    float share = 1;
    bool flinches = true;
};

// Unnamed values follow the field order: chance, harm, seconds, share. Type 11 thus has a 30
// percent chance to petrify for 4 seconds, and its hit keeps the full share of 1.
const std::map<int, Quirk> kTargetQuirks{
    {6, {.share = 0.5f}},          {9, {.flinches = false}},        {11, {30, kHarmPetrify, 4}},
    {17, {.share = 0.2f}},         {20, {15, kHarmGreenPoison, 8}}, {25, {5, kInstantKill}},
    {27, {10, kHarmStun, 3}},      {29, {10, kHarmFreeze, 3}},      {30, {5, kInstantKill}},
    {31, {50, kHarmRedPoison, 8}},
};

const std::map<int, Quirk> kBystanderQuirks{
    {3, {20, kHarmScare, 3, 0}},  {5, {.chance = 20, .share = 0.5f}},  {10, {.chance = 20, .share = 0.5f}},
    {18, {20, kHarmBlind, 6, 0}}, {24, {.chance = 25, .share = 0.5f}}, {32, {.share = 0.5f}},
};
constexpr Quirk kRowSplash{.share = 0.3f};

// Row and cross leave out the centre, while square and column include it; findVictims drops the
// repeat. A single attack matches no cell.
bool isInArea(int cell, int centre, int area) {
    const int across = std::abs(board::columnOf(cell) - board::columnOf(centre));
    const int along = std::abs(board::rowOf(cell) - board::rowOf(centre));
    switch (area) {
        case Attack::kAreaRow: return along == 0 && across == 1;
        case Attack::kAreaCross: return across + along == 1;
        case Attack::kAreaSquare: return across <= 1 && along <= 1;
        case Attack::kAreaColumn: return across == 0;
        default: return false;
    }
}

/// The target first, then those around it. The boss stands in for the placeholders of its body.
std::vector<RefPtr<TargetUnit>> findVictims(const Attack& attack) {
    // The list holds references, so a unit that leaves the grid during the strikes stays valid
    // until they are over.
    std::vector<RefPtr<TargetUnit>> victims;
    const Array* grid = attack.getTargets();
    const auto add = [&](TargetUnit* unit) {
        if (unit && unit->isFakeBoss()) {
            unit = grid && attack.getTargetHasBoss() ? grid->at<TargetUnit>(attack.getTargetBossIndex()) : nullptr;
        }
        const bool canBeHit = unit && unit->isAlive() && !unit->isOfType(TargetUnit::kEmptyType);
        // Several body cells lead to the same boss, so without this search it would be struck once
        // for each of them.
        if (canBeHit && std::find(victims.begin(), victims.end(), unit) == victims.end()) victims.emplace_back(unit);
    };

    add(attack.getTarget());
    if (!grid) return victims;
    // Needs a target that is not null. Its place in the grid comes first, and its own index serves
    // when it is no longer there.
    const int centre =
        grid->contains(attack.getTarget()) ? grid->indexOf(attack.getTarget()) : attack.getTarget()->getIndex();
    for (int cell = 0; cell < grid->count(); ++cell) {
        auto* unit = grid->at<TargetUnit>(cell);
        if (unit && unit->isAlive() && isInArea(cell, centre, attack.getDamageArea())) add(unit);
    }
    return victims;
}

void strike(const Attack& attack, TargetUnit* unit, const Quirk& quirk, bool harms) {
    // Two percentages multiplied: 150 and 80 give 1.2.
    const double factor = attack.getDamageFactor() / 100.0 * attack.getDamagePerAttack() / 100.0;
    if (harms && quirk.harm == kInstantKill) {
        unit->kill();
    } else if (harms && quirk.harm != kNoHarm) {
        const bool poisons = quirk.harm == kHarmGreenPoison || quirk.harm == kHarmRedPoison;
        // Poison carries half the damage, before the quirk's share: 200 damage at a factor of 1.2
        // gives 120. Other harms pass 0.
        unit->setHarmEffect(quirk.harm, quirk.seconds,
                            poisons ? damage::raised(attack.getDamage() * 0.5 * factor, 0) : 0);
    }
    // Scare and blind end here, having done their harm without a hit.
    if (quirk.share == 0) return;
    unit->hit(attack.getDamage(), attack.getAttackType(), attack.getHitRate(), attack.getCritRate(),
              static_cast<float>(factor * quirk.share));
    if (quirk.flinches) unit->hitedAnim();
}

bool rolls(const Quirk& quirk) {
    return quirk.chance >= kAlways || Random::percent() < quirk.chance;
}

void strikeAsTarget(const Attack& attack, TargetUnit* unit) {
    const auto found = kTargetQuirks.find(attack.getType());
    const Quirk quirk = found != kTargetQuirks.end() ? found->second : Quirk{};
    // The roll decides the harm alone; the hit follows either way.
    strike(attack, unit, quirk, rolls(quirk));
}

/// Null when the bystanders are hit like the target.
const Quirk* bystanderQuirk(const Attack& attack) {
    const auto found = kBystanderQuirks.find(attack.getType());
    if (found != kBystanderQuirks.end()) return &found->second;
    return attack.getDamageArea() == Attack::kAreaRow ? &kRowSplash : nullptr;
}

}  // namespace

void dealBuiltInDamage(const Attack& attack) {
    const TargetUnit* target = attack.getTarget();
    // A shot at any cell may land on a placeholder and still reach the units around it.
    if (!target || (target->isOfType(TargetUnit::kEmptyType) && attack.getChooseRule() != Attack::kChooseAnyCell))
        return;
    const std::vector<RefPtr<TargetUnit>> victims = findVictims(attack);
    if (victims.empty()) return;

    // When the target itself cannot be hit, the first unit found in the area stands at the front
    // and is struck as the target.
    strikeAsTarget(attack, victims.front());
    const Quirk* splash = bystanderQuirk(attack);
    // One roll covers all bystanders: for type 5, either all of them take half the damage or, four
    // times in five, none does.
    if (splash && !rolls(*splash)) return;
    for (auto unit = victims.begin() + 1; unit != victims.end(); ++unit) {
        if (splash) {
            strike(attack, *unit, *splash, true);
        } else {
            strikeAsTarget(attack, *unit);
        }
    }
}
