#pragma once

#include <functional>

#include "roster/UnitKind.h"

class PageView;
class UnitCell;

/// The units ticked in a list of UnitCells, one by one or by star. In a star mask, bit n stands for n stars.
class UnitSelection : public Ref {
public:
    /// Told of each cell that was ticked or unticked.
    using Observer = std::function<void(UnitCell*)>;

    /// Becomes the list's select handler. Selection by star leaves units above `highestStar` alone.
    static UnitSelection* create(PageView* list, int highestStar, Observer observer);
    bool init(PageView* list, int highestStar, Observer observer);

    /// In the order in which they were ticked.
    const Units& getUnits() const { return units_; }

    /// The stars present in the list, ticked or not.
    int getStarState() const;
    /// Asks the player for stars, starting from the last answer, and applies them.
    void showQuickSelect();
    /// Ticks the units of the stars in the mask and unticks the others.
    void autoSelect(int mask);

private:
    void onToggled(UnitCell* cell);
    void selectStar(int star, bool selected);

    /// The list's screen owns the quick selection's question.
    WeakPtr<Node> list_;
    RefPtr<Array> cells_;
    Observer observer_;
    Units units_;
    int highestStar_ = 0;
    int lastMask_ = 0;
};
