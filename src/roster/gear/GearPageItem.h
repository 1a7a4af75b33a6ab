#pragma once

#include "ui/list/PageViewItem.h"

class Gear;
class VLUIView;

/// The list cell of one piece of gear: picture, name, statistics, wearer and an upgrade button. A tap on the picture
/// opens the piece's information; a tap elsewhere selects the cell.
class GearPageItem : public PageViewItem {
public:
    static GearPageItem* create(Gear* gear);
    virtual bool init(Gear* gear);

    Gear* getGear() const { return gear_; }
    void updateUI();
    bool onSelect(Touch* touch) override;

protected:
    /// Whether a touch falls on the picture, which opens the information instead.
    bool isOnAvatar(Touch* touch) const;
    void upgradeGear();
    void onGearUpdated(Event* event);

    RefPtr<Gear> gear_;
    RefPtr<VLUIView> view_;
};

/// A gear cell on the sale page: with its price and a tick while selected, and without the upgrade button.
class GearSellPageItem : public GearPageItem {
public:
    static GearSellPageItem* create(Gear* gear);
    bool init(Gear* gear) override;
    bool onSelect(Touch* touch) override;

private:
    RefPtr<Node> selectIcon_;
};
