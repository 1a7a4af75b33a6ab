/*
 * Keeps the list of ticked units in step with the cells. Taps arrive through the list's select
 * handler and quick selection through `autoSelect`, and both end in `onToggled`, which updates
 * `units_` before it calls the observer.
 */
#include "roster/cells/UnitSelection.h"

#include "roster/cells/QuickSelectUnitPopup.h"
#include "roster/cells/UnitCell.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"

UnitSelection* UnitSelection::create(PageView* list, int highestStar, Observer observer) {
    return make<UnitSelection>(list, highestStar, std::move(observer));
}

bool UnitSelection::init(PageView* list, int highestStar, Observer observer) {
    list_ = list;
    cells_ = list->getItems() ? list->getItems() : Array::create();
    highestStar_ = highestStar;
    observer_ = std::move(observer);
    list->registerItemSelectHandler({this, &UnitSelection::onToggled});
    return true;
}

void UnitSelection::onToggled(UnitCell* cell) {
    if (!cell) return;
    // Erasing first keeps a unit from being listed twice, and a unit ticked again moves to the
    // end.
    std::erase(units_, cell->getUnit());
    if (cell->isSelected()) units_.emplace_back(cell->getUnit());
    observer_(cell);
}

int UnitSelection::getStarState() const {
    int mask = 0;
    for (const UnitCell* cell : cells_->items<UnitCell>()) {
        const int star = cell->getUnit()->getStar();
        if (star >= 1 && star <= UnitKind::kMaxStar) mask |= 1 << star;
    }
    return mask;
}

void UnitSelection::showQuickSelect() {
    QuickSelectUnitPopup* popup = QuickSelectUnitPopup::create(lastMask_, getStarState());
    // The popup may outlive the selection, so it holds only a weak pointer.
    popup->confirmHandler = [selection = WeakPtr<UnitSelection>(this)](int mask) {
        if (selection) selection->autoSelect(mask);
    };
    ContentView::askFrom(list_.get(), popup);
}

void UnitSelection::autoSelect(int mask) {
    // With a highest star of 4, mask 12 ticks two and three stars and unticks one and four.
    for (int star = 1; star <= highestStar_; ++star) selectStar(star, (mask & 1 << star) != 0);
    lastMask_ = mask;
}

void UnitSelection::selectStar(int star, bool selected) {
    for (UnitCell* cell : cells_->items<UnitCell>()) {
        if (cell->getUnit()->getStar() != star || cell->isSelected() == selected) continue;
        // This call flips the cell directly, so `onToggled` has to be called by hand. Cells
        // already in the wanted state were skipped above, as a flip would undo them.
        cell->onSelect(nullptr);
        onToggled(cell);
    }
}
