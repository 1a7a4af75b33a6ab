#pragma once

#include "roster/cells/UnitCell.h"

/// An avatar in the strip of units that can be sacrificed. Each tap ticks or unticks it.
class SacrificePageItem : public UnitCell {
public:
    static SacrificePageItem* create(UnitModel* unit);

    void show() override;
    bool onSelect(Touch* touch) override;

private:
    RefPtr<Sprite> tick_;
};

using SacHeroPageItem = SacrificePageItem;
using SacSoldierPageItem = SacrificePageItem;
