#pragma once

#include "roster/cells/UnitCell.h"

class Hero;
class SoldierModel;
class VLUIView;

/// The card of a hero or soldier in the altar's lists and sale pages.
class AltarItem : public UnitCell {
public:
    static AltarItem* create(UnitModel* unit);

    /// Null for a card of the other kind.
    Hero* getHero() const;
    SoldierModel* getSoldier() const;

    /// Shows the price in place of the statistics. Call it before the card is first shown.
    void sellMode() { forSale_ = true; }
    /// A locked unit then shows its lock and counts as disabled.
    PROPERTY(bool, WithLock, withLock_, false);

    void show() override;
    bool onSelect(Touch* touch) override;
    bool isDisabled() const override;
    void disable() override;
    void onTouchBegan() override;
    void onTouchEnded() override;

private:
    void build();
    void updateLock();

    RefPtr<VLUIView> view_;
    bool forSale_ = false;
};
