#pragma once

#include "roster/detail/UnitInfo.h"

class SoldierModel;

/// The information card of a soldier: portrait, description, statistics and ultimate attack.
class SoldierInfo : public UnitInfo {
public:
    static SoldierInfo* create(SoldierModel* soldier);
    /// The card of the soldier that the soul turns into.
    static SoldierInfo* create(Soul* soul);
    bool init(SoldierModel* soldier, Soul* soul = nullptr);
};
