#pragma once

#include "roster/cells/UnitCell.h"

/// An avatar in the strip from which the unit on show is chosen. The chosen one glows.
class UnitPageItem : public UnitCell {
public:
    static UnitPageItem* create(UnitModel* unit);

    void show() override;
    /// A tap only ever selects; without a touch the selection flips.
    bool onSelect(Touch* touch) override;
    void onTouchBegan() override;

private:
    void updateGlow();
};

using HeroPageItem = UnitPageItem;
using SoldierPageItem = UnitPageItem;
