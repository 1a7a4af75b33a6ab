#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Gear;
class GearFragment;

/// The sums and orders of the gear screens, as plain functions.
namespace gear_rules {

/// "Attack+12" for the first (0) or second (1) statistic; empty for a second one that the piece lacks.
std::string statText(const Gear& gear, int index);
int sellPrice(const Gear& gear);
/// Gold for reaching `level`; -1 above the highest level.
int upgradeCost(const Gear& gear, int level);

/// The level that "as many as the gold allows" aims at, for the power sent with it. The loop wants strictly more gold
/// than the running total, and it stops at the highest level, whose cost is -1.
int affordableLevel(int level, int playerLevel, int gold, const std::function<int(int)>& costOfLevel);

/// Higher first: star, then level, position and kind.
int64_t gearKey(const Gear& gear);
/// The same, with the fragments that can be merged above all others.
int64_t fragmentKey(const GearFragment& fragment);
/// Pieces of the active hero first, then those of other heroes by falling id, then the unworn ones; pieces of one
/// wearer by `gearKey`.
bool comesFirst(const Gear& a, const Gear& b, int64_t activeHeroId);

}  // namespace gear_rules
