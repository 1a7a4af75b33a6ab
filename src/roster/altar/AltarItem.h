#pragma once

#include "roster/UnitKind.h"
#include "roster/cells/UnitCell.h"

class Hero;
class PageView;
class SoldierModel;
class VLUIView;

/// The card of a hero or soldier in the altar's lists and sale pages.
class AltarItem : public UnitCell {
public:
    static AltarItem* create(UnitModel* unit);
    static Array* createCards(const Units& units, bool forSale);
    /// An empty list for cards, in its place above the altar's bottom bar.
    static PageView* createList(float height);

    /// Null for a card of the other kind.
    Hero* getHero() const;
    SoldierModel* getSoldier() const;

    /// Shows the price in place of the statistics. Call it before the card is first shown.
    void sellMode() { forSale_ = true; }
    /// A locked unit then shows its lock and does not give way under a finger. It still reports taps, or it
    /// could never be unlocked.
    PROPERTY(bool, WithLock, withLock_, false);

    void show() override;
    bool onSelect(Touch* touch) override;
    void disable() override;
    void onTouchBegan() override;

private:
    bool isHeldByLock() const { return withLock_ && unit_->getLocked(); }
    void build();
    void updateLock();

    RefPtr<VLUIView> view_;
    bool forSale_ = false;
};
