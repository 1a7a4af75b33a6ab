#pragma once

#include "roster/UnitKind.h"

/// The orders of the roster's lists.
namespace unit_order {

/// Stars count before levels.
int rank(const UnitModel* unit);

/// The members of the player's teams and then the others, each from the highest rank down.
Units strongestFirst(Units units);
/// Those that are neither locked nor in a team, from the lowest rank up.
Units forSale(Units units);
/// Those that can be sacrificed to the receiver: fodder first, and then from the lowest rank up.
Units forSacrifice(Units units, const UnitModel* receiver);

}  // namespace unit_order
