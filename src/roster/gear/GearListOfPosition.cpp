/*
 * Offers the spare pieces for one position of a hero and closes once one has been put on. Each
 * time the panel enters the scene it rebuilds the cells and starts listening for kPutOnGear;
 * leaving drops both. A cell's button only asks GearManager to put the piece on; the list learns
 * the outcome from that event and passes it on as kGearChanged.
 */
#include "roster/gear/GearListOfPosition.h"

#include <algorithm>

#include "model/Player.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "roster/detail/HeroDetail.h"
#include "roster/gear/GearRules.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"

namespace {
constexpr Size kViewSize{310, 375};
constexpr Size kCellSize{320, 70};
constexpr Point kListPosition{5, 55};
constexpr Point kPutOnPosition{267, 32};
}  // namespace

GearListOfPosition* GearListOfPosition::create(int position, int64_t heroId) {
    return make<GearListOfPosition>(position, heroId);
}

bool GearListOfPosition::init(int position, int64_t heroId) {
    if (!InfoContainer::init(0)) return false;
    setTitle(Configs::getText("ui_gear_list"));
    position_ = position;
    heroId_ = heroId;
    ui::addFooter(this);
    return true;
}

void GearListOfPosition::onEnter() {
    InfoContainer::onEnter();
    showList();
    putOnListener_ = subscribe(events::kPutOnGear, [this](Event* event) { putOnGear(event); });
}

void GearListOfPosition::onExit() {
    InfoContainer::onExit();
    if (pageView_) pageView_->removeAllItems();
    putOnListener_.reset();
}

void GearListOfPosition::showList() {
    // The view is built on the first entry and kept; later entries only swap its cells.
    if (!pageView_) {
        pageView_ = ui::add(this, PageView::create(kViewSize, kCellSize), kListPosition);
        pageView_->setIsVertical(true);
        pageView_->setIsSinglePage(true);
        pageView_->setWithAnimation(false);
        pageView_->hidePageNum();
        pageView_->setColumns(1);
    }
    Array* cells = createGearItems();
    // One row per cell in a single column puts the whole list on one page.
    pageView_->setRows(cells->count());
    pageView_->setItems(cells);
    pageView_->show(0, true);
}

Array* GearListOfPosition::createGearItems() const {
    std::vector<Gear*> fitting;
    if (const Array* gears = GearManager::getInstance()->getGears()) {
        for (Gear* gear : gears->items<Gear>()) {
            // Pieces worn by other heroes are offered too; only what this hero already wears is
            // left out.
            const bool available = gear->getHeroId() == 0 || gear->getHeroId() != heroId_;
            if (gear->getPosition() == position_ && available) fitting.push_back(gear);
        }
    }
    // The order follows the active hero, who need not be the one in heroId_. When both are hero 7,
    // pieces of hero 9 come before unworn ones.
    const int64_t active = Player::getInstance()->getActiveHeroId();
    std::ranges::stable_sort(fitting,
                             [active](const Gear* a, const Gear* b) { return gear_rules::comesFirst(*a, *b, active); });
    Array* cells = Array::create();
    for (Gear* gear : fitting) cells->add(GearPutOnItem::create(gear, heroId_));
    return cells;
}

void GearListOfPosition::putOnGear(Event* event) {
    // Held to the end, since a listener or close() may release the panel.
    const RefPtr<GearListOfPosition> keepAlive = this;
    dispatch(events::kGearChanged, event->getObject<Gear>());
    InfoContainer::close();
    if (guide::inFeatureGuide(guide::FeatureGuide::kGear)) guide::playFeatureStep(guide::gearGuide::kGearPutOn);
}

GearPutOnItem* GearPutOnItem::create(Gear* gear, int64_t heroId) {
    return make<GearPutOnItem>(gear, heroId);
}

bool GearPutOnItem::init(Gear* gear, int64_t heroId) {
    if (!GearPageItem::init(gear)) return false;
    heroId_ = heroId;
    // The base init attaches its handler to upgradeMenu, so the menu can be taken out only
    // afterwards.
    view_->removeNode("upgradeMenu");
    ui::add(this,
            ui::named(FixedButton::createSmall(Configs::getText("ui_button_gear"), {this, &GearPutOnItem::putOn}),
                      "putOnGear"),
            kPutOnPosition);
    return true;
}

void GearPutOnItem::putOn() {
    GearManager::getInstance()->putOnGear(gear_, heroId_);
}
