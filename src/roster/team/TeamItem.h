#pragma once

#include "model/units/UnitModel.h"
#include "ui/list/PageViewItem.h"

/// A unit in one of the team editor's lists, with a mark while it is in the team.
class TeamItem : public PageViewItem {
public:
    UnitModel* getUnit() const { return unit_; }
    /// The lists show the greatest key first.
    virtual int sortKey() const = 0;

    void setSelected(bool selected);
    bool onSelect(Touch* touch) override;

protected:
    void build(UnitModel* unit, Point markPosition, Rect infoBox);

private:
    RefPtr<UnitModel> unit_;
    RefPtr<Sprite> mark_;
};

class HeroTeamItem : public TeamItem {
public:
    bool init(UnitModel* hero);
    int sortKey() const override;
};

class SoldierTeamItem : public TeamItem {
public:
    bool init(UnitModel* soldier);
    int sortKey() const override;
};
