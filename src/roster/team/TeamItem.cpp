#include "roster/team/TeamItem.h"

#include "ui/Ui.h"

namespace {

constexpr Color kPowerColor{255, 247, 39};

Rect centredAt(Point centre, Size size) {
    return {centre - size.center(), size};
}

}  // namespace

void TeamItem::build(UnitModel* unit, Point markPosition, Rect infoBox) {
    unit_ = unit;
    setName(unit->getName());
    ui::add(this, unit->getAvatar(true), {35, 60});
    Node* info = ui::add(this, ui::group(infoBox.size), infoBox.origin, anchor::kBottomLeft);
    ui::add(info, ui::label(Configs::getText("ui_power", unit->getPower()), 9, kPowerColor), {2, 13},
            anchor::kBottomLeft);
    ui::add(info, ui::label(Configs::getText("ui_leadership", unit->getLeadership()), 9), {2, 2}, anchor::kBottomLeft);
    // Added last, so that the mark lies over the figures.
    mark_ = ui::add(this, ui::hidden(ui::sprite("ui_main_selected_icon.png")), markPosition);
}

void TeamItem::setSelected(bool selected) {
    selected_ = selected;
    mark_->setVisible(selected);
}

bool TeamItem::onSelect(Touch* /*touch*/) {
    setSelected(!selected_);
    return true;
}

bool HeroTeamItem::init(UnitModel* hero) {
    build(hero, {55, 35}, centredAt({27, 15}, {30, 25}));
    return true;
}

int HeroTeamItem::sortKey() const {
    return getUnit()->getStar() * 1000 + getUnit()->getLevel();
}

bool SoldierTeamItem::init(UnitModel* soldier) {
    build(soldier, {55, 33}, centredAt({32, 15}, {50, 23}));
    return true;
}

int SoldierTeamItem::sortKey() const {
    return getUnit()->getStar() * 1000000 + getUnit()->getLevel() * 1000 + getUnit()->getMid();
}
