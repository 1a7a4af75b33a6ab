/*
 * Draws a unit's avatar with a tick that follows `selected_`.
 */
#include "roster/cells/SacrificePageItem.h"

#include "ui/Build.h"

SacrificePageItem* SacrificePageItem::create(UnitModel* unit) {
    return make<SacrificePageItem>(unit);
}

void SacrificePageItem::show() {
    removeAllChildren();
    ui::add(this, unit_->getAvatar(true), {0, 0}, anchor::kBottomLeft);
    tick_ = ui::add(this, ui::sprite("ui_main_selected_icon.png"), {50, 10});
    tick_->setVisible(selected_);
}

bool SacrificePageItem::onSelect(Touch* /*touch*/) {
    selected_ = !selected_;
    // The tick exists only after the first `show`, which applies a selection made earlier.
    if (tick_) tick_->setVisible(selected_);
    return true;
}
