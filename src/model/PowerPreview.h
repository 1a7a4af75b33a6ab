#pragma once

class Gear;
class UnitModel;

// Commands that strengthen something report the team's power as it will be once the server has agreed.

/// The player's power while a unit or a piece of gear has another level or star. The thing is left as it was.
int powerAtLevel(UnitModel* unit, int level);
int powerAtLevel(Gear* gear, int level);
int powerAtStar(UnitModel* unit, int star);
