#pragma once

#include "model/units/UnitModel.h"
#include "ui/list/PageViewItem.h"

/// Base of the list cells that stand for one hero or soldier.
class UnitCell : public PageViewItem {
public:
    bool init(UnitModel* unit) {
        unit_ = unit;
        return unit != nullptr;
    }
    UnitModel* getUnit() const { return unit_; }

protected:
    RefPtr<UnitModel> unit_;
};
