/*
 * Shows one bar with two faces: the capacity with the expand button, or the sale's totals with the
 * quick selection. Both show functions go through setSelling, which swaps the parts, and init
 * picks neither face, so one of them has to follow it.
 */
#include "roster/altar/AltarBottomBar.h"

#include "ui/Ui.h"

namespace {
constexpr int kButtonZ = 100;
}

AltarBottomBar* AltarBottomBar::create(const Buttons& buttons) {
    return make<AltarBottomBar>(buttons);
}

bool AltarBottomBar::init(const Buttons& buttons) {
    view_ = ui::add(this, VLUIView::load("template_altar_bottom.plist"));
    const auto addButton = [this](const char* caption, const Handler& handler, float x) {
        return ui::add(view_, FixedButton::createSmall(Configs::getText(caption), handler), {x, 17}, kButtonZ);
    };
    sellButton_ = ui::named(addButton("ui_sell", buttons.sell, 280), "sellButton");
    // This button and the next share one place, so only one of them may be visible at a time.
    quickSelectButton_ = addButton("ui_quick_select", buttons.quickSelect, 200);
    expandButton_ = addButton("ui_expand", buttons.expand, 200);
    return true;
}

void AltarBottomBar::showCapacity(UnitKind kind) {
    setSelling(false);
    view_->setText("capacityLabel", Configs::getText(kind.isHero() ? "ui_hero_capacity" : "ui_soldier_capacity"));
    view_->setText("capacityText", formatText("%d/%d", kind.count(), kind.capacity()));
}

// Two ticked units priced 300 and 450 show 2 and 750; an empty list resets both numbers to 0.
void AltarBottomBar::showSale(const Units& ticked) {
    setSelling(true);
    int64_t price = 0;
    for (const UnitModel* unit : ticked) price += unit->getPrice();
    view_->setNumber("sellNumText", std::ssize(ticked));
    view_->setNumber("sellPriceText", price);
}

void AltarBottomBar::setSelling(bool selling) {
    view_->setPartVisible("capacityLayer", !selling);
    view_->setPartVisible("sellStatisticLayer", selling);
    expandButton_->setVisible(!selling);
    quickSelectButton_->setVisible(selling);
    // The button stays in both faces with the same handler, and only its caption changes.
    sellButton_->setOption(Configs::getText(selling ? "ui_sell_confirm" : "ui_sell"));
}
