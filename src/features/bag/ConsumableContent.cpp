/*
 * Shows the bag's consumables as one list with two modes, use and sale. A visit marks the bag
 * dirty, so the first attempt to build cells only asks for the items; the loaded event stores the
 * list and builds the page of the current mode. On the sale page taps gather piles in sale_, the
 * sell button sends them, and the reply books the gold and rebuilds the page. Used piles announce
 * themselves by events, which this class passes on to the page view or to consumable_piles.
 */
#include "features/bag/ConsumableContent.h"

#include "core/NetManager.h"
#include "core/TextConfigs.h"
#include "engine/values/Dictionary.h"
#include "features/bag/ConsumableInfo.h"
#include "features/bag/ConsumableItem.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/bag/Consumable.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Sale.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr Size kViewSize{310, 370};
constexpr Size kCellSize{320, 70};
constexpr Point kListPosition{10, 55};
constexpr int kHiddenBottomTag = 1;
constexpr int kBackItem = 0;
constexpr int kSellItem = 1;
/// Rows of a page view made for the sale page, before any cells arrive.
constexpr int kSaleRows = 100;

}  // namespace

ConsumableContent* ConsumableContent::create() {
    return make<ConsumableContent>();
}

bool ConsumableContent::init() {
    // Comes first because layout_ is used right after it.
    if (!ContentView::init("consumable")) return false;
    removeBackHomeMenu();
    if (Node* hidden = layout_->node("bottomLayer")->getChildByTag(kHiddenBottomTag)) hidden->setVisible(false);
    layout_->addMenuHandler("topMenu", kBackItem, {this, &ConsumableContent::backBtnHandler});
    layout_->addMenuHandler("bottomMenu", kSellItem, {this, &ConsumableContent::sellBtnHandler});
    listen(events::kShowConsumableInfo, &ConsumableContent::showInfo);
    listen(events::kItemsLoaded, &ConsumableContent::onItemsLoaded);
    listen(events::kConsumableUsedup, &ConsumableContent::itemUsedUP);
    // The number is the mid of the other half: using mid 5 sends 6 here. The view is missing until
    // the first cells are shown, so both pair handlers check for it.
    listen(events::kConsumableUsepair, [this](Event* event) {
        if (pageView_) consumable_piles::takeFromPartner(pageView_, event->getInteger());
    });
    // Here the number is the mid whose pile has just gone, not its partner's.
    listen(events::kConsumableUpdatepair, [this](Event* event) {
        if (pageView_) consumable_piles::updatePairs(pageView_, event->getInteger());
    });
    listLayer_ = ui::add(this, Layer::create());
    return true;
}

void ConsumableContent::enter(Node* container) {
    ContentView::enter(container);
    HomeScene::get()->hideStatusBar(false, 0);
    // Forces a new load, so the call below leaves the list empty until onItemsLoaded brings the
    // cells.
    ItemManager::getInstance()->setDirty();
    showConsumablePage();
}

// Made on first use and then kept: pageView_ holds the view while it is detached from listLayer_
// between two pages.
PageView* ConsumableContent::pageView() {
    if (!pageView_) {
        pageView_ = PageView::create(kViewSize, kCellSize);
        pageView_->setColumns(1);
        pageView_->setIsSinglePage(true);
        pageView_->hidePageNum();
        pageView_->setPosition(kListPosition);
        pageView_->hideScrollBar();
    }
    return pageView_;
}

void ConsumableContent::showCells(Array* cells) {
    PageView* list = pageView();
    // One row per cell, so 12 piles make 12 rows of a single page. Null cells leave the row count
    // as it was.
    if (cells) list->setRows(cells->count());
    list->setItems(cells);
    // Both callers empty listLayer_ beforehand, so the view is not added while it is still a child
    // there.
    listLayer_->addChild(list);
    list->show(0, true);
}

void ConsumableContent::showConsumablePage() {
    mode_ = kUsePage;
    layout_->setPartVisible("sellLabels", false);
    layout_->setPartVisible("amountLabels", true);
    layout_->setPartVisible("expandBtn", false);
    listLayer_->removeAllChildren();
    // With nothing to show yet the view stays off the layer altogether.
    if (Array* cells = createConsumableItems()) showCells(cells);
}

void ConsumableContent::showSellPage() {
    // Set before the cells are made, since createConsumableItems reads the mode to choose between
    // sale and use cells.
    mode_ = kSellPage;
    sale_.clear();
    showSaleTotals();
    listLayer_->removeAllChildren();
    Array* cells = createConsumableItems();
    if (!pageView_) pageView()->setRows(kSaleRows);
    // Null is passed on as well, unlike on the use page; either way pageView_ exists for the
    // handler registered below.
    showCells(cells);
    layout_->setPartVisible("sellLabels", true);
    layout_->setPartVisible("amountLabels", false);
    layout_->setPartVisible("expandBtn", true);
    pageView_->registerItemSelectHandler({this, &ConsumableContent::pageItemSelectedHandler});
}

// Null also means that no pile is owned, not just that a load is under way.
Array* ConsumableContent::createConsumableItems() {
    ItemManager* bag = ItemManager::getInstance();
    if (bag->getDirty() || !consumables_) {
        bag->loadItems(kItemConsumable);
        return nullptr;
    }
    Array* cells = consumable_piles::createCells(consumables_, mode_ == kSellPage);
    return cells->count() > 0 ? cells : nullptr;
}

void ConsumableContent::onItemsLoaded(Event* event) {
    Dictionary* bag = event->getObject<Dictionary>();
    if (!bag) return;
    // A reply without this kind leaves consumables_ null, which makes the next
    // createConsumableItems load again.
    consumables_ = bag->array(int{kItemConsumable});
    // A list that comes while the sale page is shown, as after a lost answer, keeps that page.
    if (!consumables_) return;
    // The bag must no longer be dirty at this point, or the rebuild would ask for the list once
    // more instead of making cells. Picks made so far are dropped with the old cells.
    if (mode_ == kSellPage) return showSellPage();
    showConsumablePage();
}

void ConsumableContent::itemUsedUP(Event* event) {
    if (pageView_) pageView_->removeItem(event->getInteger());
}

void ConsumableContent::showInfo(Event* event) {
    if (Consumable* consumable = event->getObject<Consumable>()) showConsumableInfo(this, consumable, kCompactInfo);
}

void ConsumableContent::backBtnHandler() {
    // Back leaves the screen only from the use page; from the sale page it returns to the use page
    // and loads the list anew.
    if (mode_ == kUsePage) return backHome();
    ItemManager::getInstance()->setDirty();
    sale_.clear();
    showConsumablePage();
}

void ConsumableContent::sellBtnHandler() {
    // The same button first opens the sale page and, once there, sells the picks.
    if (mode_ == kUsePage) return showSellPage();
    if (sale_.empty()) return showTip("ui_choose_comsumable");
    // The handler is registered before the command goes out, so it is in place for the answer.
    onReply(commands::kSellConsumable, this, &ConsumableContent::onSellConsumables);
    sendCommand(commands::kSellConsumable, sale_.argument());
}

void ConsumableContent::pageItemSelectedHandler(PageViewItem* cell) {
    auto* pile = dynamic_cast<ConsumableItem*>(cell);
    // The handler stays registered on the shared view after a return to the use page, so the mode
    // has to be checked here.
    if (mode_ != kSellPage || !pile) return;
    sale_.toggle(pile);
    showSaleTotals();
}

void ConsumableContent::showSaleTotals() {
    layout_->setNumber("sellNumText", sale_.piles());
    layout_->setNumber("priceText", sale_.total());
}

void ConsumableContent::onSellConsumables(const Reply& reply) {
    stopReplies(commands::kSellConsumable, this);
    const std::optional<int> earned = takeSaleGold(reply, Stake::kBag);
    // Without an amount of gold the picks and the page stay as they are.
    if (!earned) return;
    showTip("ui_sold_pile", sale_.piles(), *earned);
    // Needs the picked amounts, as the tip needs the pile count, so both come before showSellPage,
    // which clears the sale.
    account::sellConsumables(sale_.amounts(), consumables_);
    showSellPage();
    sale_.clear();
}
