/*
 * Builds the card of one hero or soldier and keeps its tick, lock and sale state in step with what
 * is drawn. The layout is loaded at the first `show` and then kept, so later calls refresh only
 * which layer is visible and the lock. The tick lives in `selected_`, which may change before
 * there is a view, and `build` copies it to the icon.
 */
#include "roster/altar/AltarItem.h"

#include "core/TextConfigs.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "roster/UnitFacts.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {
constexpr Size kCardSize{310, 65};
constexpr float kCardGap = 7;
}  // namespace

AltarItem* AltarItem::create(UnitModel* unit) {
    return make<AltarItem>(unit);
}

Array* AltarItem::createCards(const Units& units, bool forSale) {
    Array* cards = Array::create();
    for (UnitModel* unit : units) {
        AltarItem* card = create(unit);
        // Hero cards heed the lock of their unit, while soldier cards skip it both in `updateLock`
        // and under a finger.
        card->setWithLock(card->getHero() != nullptr);
        if (forSale) card->sellMode();
        cards->add(card);
    }
    return cards;
}

// The cards are laid out in place, with no slide.
PageView* AltarItem::createList(float height) {
    PageView* list = PageView::createColumn({kCardSize.width, height}, kCardSize, kCardGap);
    list->setWithAnimation(false);
    return ui::at(list, {7, 50});
}

Hero* AltarItem::getHero() const {
    return dynamic_cast<Hero*>(unit_.get());
}

SoldierModel* AltarItem::getSoldier() const {
    return dynamic_cast<SoldierModel*>(unit_.get());
}

void AltarItem::show() {
    // Name, power, level and price are written only in `build`, so a card that has been shown
    // keeps those values when it is shown again.
    if (!view_) build();
    view_->setPartVisible("propertyLayer", !forSale_);
    view_->setPartVisible("sellLayer", forSale_);
    updateLock();
}

void AltarItem::build() {
    const bool isHero = getHero() != nullptr;
    view_ =
        ui::add(this, VLUIView::load(isHero ? "template_altar_item_hero.plist" : "template_altar_item_soldier.plist"));
    view_->setNode("avatar", unit_->getAvatar(true));
    // A hero card has two names: the unit's own goes to `typeText` and the one looked up by
    // `getMid` to `nameText`. A soldier card puts its single name in `nameText`.
    unit_facts::showName(view_, isHero ? "typeText" : "nameText", unit_->getName(), unit_);
    if (isHero) unit_facts::showName(view_, "nameText", TextConfigs::getHeroName(unit_->getMid()), unit_);
    view_->setText("powerText", Configs::getText("ui_power", unit_->getPower()));
    view_->setText("leadershipText", Configs::getText("ui_leadership", unit_->getLeadership()));
    view_->setText("levelText", formatText("LV %d", unit_->getLevel()));
    view_->setNumber("goldText", unit_->getPrice());
    unit_facts::showOrigin(view_, unit_);
    view_->node("atktypeIcon")->setPosition(233, 5);
    view_->setPartVisible("selectedIcon", selected_);
    if (unit_->getIsActive()) ui::add(this, ui::sprite("ua_icon_active.png"), {285, 45});
}

void AltarItem::updateLock() {
    if (!withLock_) return;
    view_->setPartVisible("lockedIcon", unit_->getLocked());
    if (unit_->getLocked()) view_->setPartVisible("selectedIcon", false);
}

bool AltarItem::onSelect(Touch* /*touch*/) {
    selected_ = !selected_;
    // Quick selection can tick a card that has not been shown yet, hence the test for a view.
    if (view_) view_->setPartVisible("selectedIcon", selected_);
    return true;
}

void AltarItem::disable() {
    disabled_ = true;
    selected_ = false;
}

void AltarItem::onTouchBegan() {
    if (!isHeldByLock()) UnitCell::onTouchBegan();
}
