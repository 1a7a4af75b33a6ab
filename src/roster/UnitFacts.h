#pragma once

#include <string>

#include "roster/UnitKind.h"

class VLUIView;

/// Writes a unit into the roster's layouts, which share their part names.
namespace unit_facts {

/// The figures that a panel shows, as "hpText", "atkText", "defenceText", "magicDefenceText", "comboText", "powerText"
/// and "leadershipText".
enum Stat : unsigned {
    kHp = 1U << 0U,
    kAttack = 1U << 1U,
    kDefence = 1U << 2U,
    kMagicDefence = 1U << 3U,
    kCombo = 1U << 4U,
    kPower = 1U << 5U,
    kLeadership = 1U << 6U,
};
constexpr unsigned kHeroStats = kHp | kAttack | kDefence | kMagicDefence | kPower | kLeadership;
constexpr unsigned kSoldierStats = kAttack | kCombo | kPower | kLeadership;

/// Those of the `shown` figures, each part name followed by the suffix. Without a unit they are emptied.
void showStats(VLUIView* view, const UnitModel* unit, unsigned shown, const std::string& suffix);
/// Every figure of the unit's kind.
void showStats(VLUIView* view, const UnitModel* unit);
/// The same for "levelText" and "maxLevelText".
void showLevel(VLUIView* view, const UnitModel* unit, const std::string& suffix = "");
/// A label in the colour of the unit's star.
void showName(VLUIView* view, const std::string& part, const std::string& text, const UnitModel* unit);
/// "raceText" in the colour of the race, and "atktypeIcon".
void showOrigin(VLUIView* view, const UnitModel* unit);

/// Skills count from 0.
Sprite* skillIcon(const UnitModel* hero, int skill);

/// How much of its level the unit has filled, from 0 to 1. A unit at the level cap counts as full.
float expShare(UnitKind kind, const UnitModel* unit);

}  // namespace unit_facts
