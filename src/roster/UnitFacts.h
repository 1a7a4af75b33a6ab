#pragma once

#include <string>

#include "roster/UnitKind.h"

class VLUIView;

/// Writes a unit into the roster's layouts, which share their part names. Parts that a layout lacks are skipped.
namespace unit_facts {

/// "hpText", "atkText", "defenceText", "magicDefenceText", "comboText", "powerText" and "leadershipText", each followed
/// by the suffix. Without a unit they are emptied.
void showStats(VLUIView* view, const UnitModel* unit, const std::string& suffix = "");
/// The same for "levelText" and "maxLevelText".
void showLevel(VLUIView* view, const UnitModel* unit, const std::string& suffix = "");
/// Whether a coloured label gets the dark edge that the light colours need on parchment.
enum class Edge { kOutlined, kPlain };
/// A label in the colour of the unit's star.
void showName(VLUIView* view, const std::string& part, const std::string& text, const UnitModel* unit,
              Edge edge = Edge::kOutlined);
/// "raceText" in the colour of the race, and "atktypeIcon".
void showOrigin(VLUIView* view, const UnitModel* unit, Edge edge = Edge::kOutlined);

/// Skills count from 0.
Sprite* skillIcon(const UnitModel* hero, int skill);

/// How much of its level the unit has filled, from 0 to 1. A unit at the level cap counts as full.
float expShare(UnitKind kind, const UnitModel* unit);

}  // namespace unit_facts
