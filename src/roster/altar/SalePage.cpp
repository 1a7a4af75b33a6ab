/*
 * Runs a sale from the ticked cards to the updated account. `UnitSelection` holds the ticks and
 * reports each change, upon which the bar gets the new set of units. `sell` asks first if a rare
 * unit is ticked, `send` notes what is offered, and `onSaleReply` books that note rather than the
 * current ticks. The handler given by the owner comes last, because it replaces the page.
 */
#include "roster/altar/SalePage.h"

#include <algorithm>
#include <utility>

#include "model/AccountChanges.h"
#include "model/ListReplies.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/replies/SaleReply.h"
#include "roster/UnitOrder.h"
#include "roster/altar/AltarBottomBar.h"
#include "roster/altar/AltarItem.h"
#include "roster/cells/QuickSelectUnitPopup.h"
#include "roster/cells/UnitSelection.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/ContentView.h"

namespace {

constexpr float kListHeight = 383;
constexpr int kRareStar = 4;

struct Terms {
    const char* command;
    const char* rosterEvent;
    const char* nothingTicked;
    const char* confirmRare;
    const char* sold;
};

constexpr Terms kHeroTerms{commands::kSellHero, events::kUpdateHeros, "tip_select_at_least_one_hero",
                           "tip_confirm_sell_rare_hero", "tip_sell_hero_succ"};
constexpr Terms kSoldierTerms{commands::kSellSoldier, events::kUpdateSoldiers, "tip_select_at_least_one_soldier",
                              "tip_confirm_sell_rare_soldier", "tip_sell_soldier_succ"};

const Terms& termsOf(UnitKind kind) {
    return kind.pick(kHeroTerms, kSoldierTerms);
}

}  // namespace

SalePage* SalePage::create(UnitKind kind, AltarBottomBar* bar, Handler onSold) {
    return construct<SalePage>(kind, bar, std::move(onSold));
}

SalePage::SalePage(UnitKind kind, AltarBottomBar* bar, Handler onSold) : kind_(kind), onSold_(std::move(onSold)) {
    PageView* list = AltarItem::createList(kListHeight);
    addChild(list);
    // The list must be filled before the selection is created, since `UnitSelection` fetches the
    // list's items once, when it is set up.
    list->showAll(AltarItem::createCards(unit_order::forSale(kind.roster()), true));
    // The observer holds its own reference to the bar, so the bar lives at least as long as the
    // observer that calls it.
    selection_ = UnitSelection::create(list, QuickSelectUnitPopup::kHighestStar,
                                       [this, bar = RefPtr(bar)](UnitCell*) { bar->showSale(selection_->getUnits()); });
}

void SalePage::showQuickSelect() {
    selection_->showQuickSelect();
}

void SalePage::sell() {
    const Units& units = selection_->getUnits();
    if (units.empty()) return showTip(termsOf(kind_).nothingTicked);
    // One unit of four stars or more is enough for the question. A choice of three-star units and
    // below is sent at once.
    if (std::ranges::any_of(units, [](const UnitModel* unit) { return unit->getStar() >= kRareStar; })) {
        ContentView::askFrom(this, Configs::getText(termsOf(kind_).confirmRare), {this, &SalePage::send});
    } else {
        send();
    }
}

void SalePage::send() {
    // This is a copy, because `getUnits` returns the live list, which goes on changing with the
    // ticks.
    offered_ = selection_->getUnits();
    onReply(termsOf(kind_).command, this, &SalePage::onSaleReply);
    sendCommand(termsOf(kind_).command, joinIds(offered_));
}

void SalePage::onSaleReply(const Reply& reply) {
    const Terms& terms = termsOf(kind_);
    stopReplies(terms.command, this);
    const SaleReply sale = SaleReply::read(reply);
    if (outcome::settleUnknown(sale.code, {}, kind_.stake())) return;

    // The units that were offered are the ones sold, even if cards were ticked or unticked meanwhile.
    const Units sold = std::exchange(offered_, {});
    Player* player = Player::getInstance();
    const int gold = sale.gold;
    // The reply carries the new total of gold, not the proceeds. With 1000 in hand and a reply of
    // 1250, the tip says 250, so the old total must be read before `sellUnits` is given the new
    // one.
    showTip(terms.sold, sold.size(), int64_t{gold} - player->getGold());
    account::sellUnits(kind_.isHero(), sold, gold);
    dispatch(terms.rosterEvent);
    onSold_();
}
