/*
 * Runs the bag screen, where the tabs and two sale pages share one vertical list. The ways to a
 * page meet in showGearPage, which empties the list, asks createCells for new cells and sets the
 * labels. If the data for a tab is not there yet, createCells starts the load and gives null, the
 * page stands empty, and the answer's event draws it again. The sale pages collect picks, send
 * them in one command and change the bag once the reply brings gold. Leaving drops the list and
 * marks the bag as out of date.
 */
#include "roster/gear/GearContent.h"

#include <algorithm>
#include <utility>

#include "core/NetManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Dictionary.h"
#include "features/bag/ConsumableInfo.h"
#include "features/bag/ConsumableItem.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/bag/Consumable.h"
#include "model/bag/Gear.h"
#include "model/bag/GearFragment.h"
#include "model/bag/GearManager.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "model/bag/Sale.h"
#include "model/notices/NewSignManager.h"
#include "roster/cells/ResourceItem.h"
#include "roster/gear/GearFragPageItem.h"
#include "roster/gear/GearInfo.h"
#include "roster/gear/GearPageItem.h"
#include "roster/gear/GearRules.h"
#include "roster/gear/GearUpgrade.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {

constexpr char kSheet[] = "gears.plist";
constexpr char kUnlockLevel[] = "function_gear_level";
constexpr Size kViewSize{310, 343};
constexpr Size kCellSize{320, 65};
constexpr Point kListPosition{5, 50};
constexpr float kMenusZ = 1;
constexpr int kPanelZ = 101;

bool hasUnlocked() {
    return Player::getInstance()->getLevel() >= configs()->getSystemConfig(kUnlockLevel);
}

bool isSalePage(int page) {
    return page == GearContent::kGearSalePage || page == GearContent::kConsumableSalePage;
}

template <class Cell, class Key>
Array* sortedCells(std::vector<Cell*> cells, Key comesFirst) {
    // A stable sort keeps cells that compare equal in the order they came in. comesFirst has to be
    // strict, false both ways for two equal cells, as the standard sort requires.
    std::ranges::stable_sort(cells, comesFirst);
    Array* list = Array::create();
    for (Cell* cell : cells) list->add(cell);
    return list;
}

}  // namespace

GearContent* GearContent::create() {
    return make<GearContent>();
}

bool GearContent::init() {
    if (!ContentView::init("gear")) return false;
    removeBackHomeMenu();
    layout_->node("tabMenu")->setGlobalZOrder(kMenusZ);
    layout_->node("bottomMenu")->setGlobalZOrder(kMenusZ);
    layout_->addMenuHandlers("topMenu", {this, &GearContent::backBtnHandler});
    layout_->addMenuHandlers("tabMenu", {this, &GearContent::tabChangeHandler});
    layout_->addMenuHandlers("bottomMenu", {this, &GearContent::sellBtnHandler});
    pageLayer_ = ui::add(this, Layer::create());

    listen(events::kGotoConsumable, [this] { selectTab(kConsumablePage); });
    listen(events::kUpdateGearMergeStatus, [this] { updateMergeBadge(); });
    // The server's new mask comes after the merge's own announcement, which finds the old one; without this the
    // badge went on saying a pile was ready after the last merge.
    listen(events::kGearMergeNewSign, [this] { updateMergeBadge(); });
    listen(events::kShowGearInfo, &GearContent::showGearInfo);
    listen(events::kShowGearUpgrade, &GearContent::showGearUpgrade);
    listen(events::kItemsLoaded, &GearContent::onItemsLoaded);
    listen(events::kConsumableUsepair, &GearContent::onUsePair);
    listen(events::kConsumableUpdatepair, &GearContent::onUpdatePair);
    listen(events::kConsumableUsedup, &GearContent::onUsedUp);
    listen(events::kShowConsumableInfo, &GearContent::showConsumableInfo);
    return true;
}

void GearContent::enter(Node* container) {
    SpriteFrameCache::getInstance()->addSheet(kSheet);
    ContentView::enter(container);
    dispatch(events::kUpdateGearMergeStatus);
    HomeScene::get()->hideStatusBar(false, 0);
    // A player below the level starts on the consumables, since selectTab would answer the gear
    // page with a tip and leave no page drawn.
    selectTab(hasUnlocked() ? kGearPage : kConsumablePage);
}

void GearContent::exit(ContentView* next) {
    ContentView::exit(next);
    SpriteFrameCache::getInstance()->removeSheet(kSheet);
    // The handlers for used consumables test pageView_, so an event after leaving finds no list to
    // change. The next visit builds a new one.
    pageView_ = nullptr;
    materials_ = nullptr;
    consumables_ = nullptr;
    // Makes the next visit load the consumables again, because createConsumableItems does not
    // settle for a cached list while the bag is dirty.
    ItemManager::getInstance()->setDirty();
    consumableSale_.clear();
    pageLayer_->removeAllChildren();
}

// Pages

void GearContent::backBtnHandler() {
    if (curPage_ == kGearSalePage) return showGearPage(kGearPage);
    if (curPage_ == kConsumableSalePage) return showGearPage(kConsumablePage);
    backHome();
}

void GearContent::tabChangeHandler(Node* sender) {
    selectTab(sender->getTag());
}

void GearContent::selectTab(int page) {
    if ((page == kGearPage || page == kFragmentPage) && !hasUnlocked()) {
        // Refusing before curPage_ changes leaves the present page and its highlighted tab as they
        // are.
        return showTip("tip_gear_unlock_level", configs()->getSystemConfig(kUnlockLevel));
    }
    curPage_ = page;
    layout_->highlightTab("tabMenu", page);
    showGearPage(page);
}

PageView* GearContent::pageView() {
    if (!pageView_) {
        pageView_ = PageView::create(kViewSize, kCellSize);
        pageView_->setIsVertical(true);
        pageView_->setIsSinglePage(true);
        pageView_->hidePageNum();
        // Each page, and the list after a pile is used up, is laid out in place.
        pageView_->setWithAnimation(false);
        pageView_->setPosition(kListPosition);
        pageView_->registerItemSelectHandler({this, &GearContent::pageItemSelectedHandler});
    }
    return pageView_;
}

// Also draws the present page again after a load or a sale. The sale pages have no tab and are
// opened from here directly, so the tab of the page they belong to stays highlighted.
void GearContent::showGearPage(int page) {
    curPage_ = page;
    pageLayer_->removeAllChildren();
    // The page gets new cells, so picks left from an earlier visit have to go, or the totals would
    // not match what is ticked.
    if (page == kConsumableSalePage) consumableSale_.clear();
    if (page == kGearSalePage) selectedGears_.clear();
    if (isSalePage(page)) {
        sellPrice_ = 0;
        layout_->setText("sellNumLabel", Configs::getText(page == kConsumableSalePage ? "ui_selected_pile_amount"
                                                                                      : "ui_selected_gear_amount"));
        showSaleTotals(0, 0);
    }

    PageView* list = pageView();
    list->removeAllItems();
    Array* cells = createCells(page);
    // Null cells mean that the data is still on its way: the list has 0 rows until an event draws
    // the page again. With 12 cells it gets 12 rows of one column.
    const int count = cells ? cells->count() : 0;
    list->setItems(cells);
    list->setRows(count);
    list->setColumns(1);
    pageLayer_->addChild(list);
    list->show(0, true);

    layout_->setPartVisible("bottomLayer", page != kFragmentPage && page != kMaterialPage);
    layout_->setPartVisible("sellLabels", isSalePage(page));
    layout_->setPartVisible("amountLabels", page == kGearPage);
    layout_->setNumber("gearNumText", count);
}

Array* GearContent::createCells(int page) {
    switch (page) {
        case kGearPage: return createGearItems();
        case kFragmentPage: return createGearFragItems();
        case kConsumablePage:
        case kConsumableSalePage: return createConsumableItems();
        case kMaterialPage: return createMaterialItems();
        case kGearSalePage: return createGearSellItems();
        default: return Array::create();
    }
}

Array* GearContent::createGearItems() {
    GearManager* cache = GearManager::getInstance();
    const Array* gears = cache->getGears();
    if (!gears) {
        // Subscribing comes before the load, so that an answer arriving at once is not missed. The
        // redraw uses curPage_, so a player who has moved to another tab meanwhile stays there.
        loadListener_ = subscribe(events::kGearsLoaded, [this](Event*) {
            loadListener_.reset();
            showGearPage(curPage_);
        });
        cache->loadGears();
        return nullptr;
    }
    std::vector<GearPageItem*> cells;
    for (Gear* gear : gears->items<Gear>()) cells.push_back(GearPageItem::create(gear));
    const int64_t active = Player::getInstance()->getActiveHeroId();
    return sortedCells(std::move(cells), [active](const GearPageItem* a, const GearPageItem* b) {
        return gear_rules::comesFirst(*a->getGear(), *b->getGear(), active);
    });
}

Array* GearContent::createGearFragItems() {
    ItemManager* bag = ItemManager::getInstance();
    const Array* items = bag->getItems(kItemGearFragment);
    if (!items) {
        loadListener_ = subscribe(events::kItemsLoaded, [this](Event*) {
            loadListener_.reset();
            showGearPage(curPage_);
        });
        bag->loadItems(kItemGearFragment);
        return nullptr;
    }
    std::vector<GearFragPageItem*> cells;
    for (const Item* item : items->items<Item>()) {
        if (item->amount > 0) cells.push_back(GearFragPageItem::create(GearFragment::create(item->mid, item->amount)));
    }
    // The higher key comes first. Using > and not >= keeps the order strict, so fragments with
    // equal keys stay in bag order.
    return sortedCells(std::move(cells), [](const GearFragPageItem* a, const GearFragPageItem* b) {
        return gear_rules::fragmentKey(*a->getFragment()) > gear_rules::fragmentKey(*b->getFragment());
    });
}

// A list that the cache holds and that is up to date is taken as it is; asking for it again would bring no answer.
Array* GearContent::createConsumableItems() {
    ItemManager* bag = ItemManager::getInstance();
    if (!bag->getDirty() && bag->getItems(kItemConsumable)) consumables_ = bag->getItems(kItemConsumable);
    // A dirty bag is asked again even while consumables_ still holds a list. The mark has to be
    // down when kItemsLoaded arrives, since onItemsLoaded leads back here and would otherwise
    // start another load.
    if (bag->getDirty() || !consumables_) {
        bag->loadItems(kItemConsumable);
        return nullptr;
    }
    return consumable_piles::createCells(consumables_, curPage_ == kConsumableSalePage);
}

Array* GearContent::createMaterialItems() {
    ItemManager* bag = ItemManager::getInstance();
    // The list once taken is kept until a newer answer replaces it or the screen is left, so
    // coming back to the tab needs no load.
    if (!materials_) materials_ = bag->getItems(kItemMaterial);
    if (!materials_) {
        bag->loadItems(kItemMaterial);
        return nullptr;
    }
    Array* cells = Array::create();
    for (Item* item : materials_->items<Item>()) {
        if (item->amount != 0) cells->add(ResourceItem::create(item));
    }
    return cells;
}

Array* GearContent::createGearSellItems() {
    Array* cells = Array::create();
    // Nothing is loaded here: without a cached list the page is empty. Gear with a hero id of 1 or
    // more is not offered.
    if (const Array* gears = GearManager::getInstance()->getGears()) {
        for (Gear* gear : gears->items<Gear>()) {
            if (gear->getHeroId() < 1) cells->add(GearSellPageItem::create(gear));
        }
    }
    return cells;
}

// Selling

void GearContent::sellBtnHandler() {
    switch (curPage_) {
        case kGearPage: return showGearPage(kGearSalePage);
        case kConsumablePage: return showGearPage(kConsumableSalePage);
        case kGearSalePage: return sellGears();
        case kConsumableSalePage: return sellConsumables();
        default: return;
    }
}

void GearContent::pageItemSelectedHandler(PageViewItem* cell) {
    if (curPage_ == kGearSalePage) return toggleGearForSale(cell);
    auto* pile = dynamic_cast<ConsumableItem*>(cell);
    if (curPage_ != kConsumableSalePage || !pile) return;
    consumableSale_.toggle(pile);
    showSaleTotals(consumableSale_.piles(), consumableSale_.total());
}

void GearContent::toggleGearForSale(PageViewItem* cell) {
    auto* item = dynamic_cast<GearSellPageItem*>(cell);
    if (!item) return;
    Gear* gear = item->getGear();
    const int price = gear_rules::sellPrice(*gear);
    // The cell must have switched its own mark before this runs: a marked piece is added, an
    // unmarked one taken out. Ticking pieces worth 300 and 200 gives 500, and unticking the first
    // leaves 200.
    if (item->isSelected()) {
        selectedGears_.emplace_back(gear);
        sellPrice_ += price;
    } else {
        std::erase(selectedGears_, RefPtr<Gear>(gear));
        sellPrice_ -= price;
    }
    showSaleTotals(static_cast<int>(selectedGears_.size()), sellPrice_);
}

void GearContent::showSaleTotals(int pieces, int price) {
    layout_->setNumber("sellNumText", pieces);
    layout_->setNumber("priceText", price);
}

void GearContent::sellGears() {
    if (selectedGears_.empty()) return;
    std::string ids;
    // Builds a list such as 12,15,20: the first id gets no comma before it, later ones do.
    for (const RefPtr<Gear>& gear : selectedGears_) ids += (ids.empty() ? "" : ",") + std::to_string(gear->getId());
    // The copy records what was sent, since the picks can change before the reply comes.
    gearsOnSale_ = selectedGears_;
    onReply(commands::kSellGears, this, &GearContent::onSellGears);
    sendCommand(commands::kSellGears, ids);
}

void GearContent::onSellGears(const Reply& reply) {
    // sellGears registers the handler anew for each sale, so it is taken off here, also when the
    // sale brought nothing.
    stopReplies(commands::kSellGears, this);
    const std::optional<int> earned = takeSaleGold(reply, Stake::kGear);
    if (!earned) return;
    // The pieces that were offered leave the bag, whatever the page now shows or holds picked.
    const std::vector<RefPtr<Gear>> offered = std::exchange(gearsOnSale_, {});
    showTip("ui_sold_item", static_cast<int>(offered.size()), *earned);
    // sold holds bare pointers, which offered keeps alive until the method ends.
    std::vector<Gear*> sold;
    sold.reserve(offered.size());
    for (const RefPtr<Gear>& gear : offered) sold.push_back(gear);
    account::sellGears(sold);
    // showGearPage empties these picks just for the gear sale page, and the player may be on
    // another page by now.
    selectedGears_.clear();
    showGearPage(curPage_);
}

void GearContent::sellConsumables() {
    if (consumableSale_.empty()) return;
    onReply(commands::kSellConsumable, this, &GearContent::onSellConsumables);
    sendCommand(commands::kSellConsumable, consumableSale_.argument());
}

void GearContent::onSellConsumables(const Reply& reply) {
    stopReplies(commands::kSellConsumable, this);
    const std::optional<int> earned = takeSaleGold(reply, Stake::kBag);
    if (!earned) return;
    // The number of piles and their amounts have to be read before showGearPage, which empties the
    // sale when it opens this page.
    showTip("ui_sold_pile", consumableSale_.piles(), *earned);
    account::sellConsumables(consumableSale_.amounts(), consumables_);
    showGearPage(kConsumableSalePage);
    consumableSale_.clear();
}

// Announcements

void GearContent::showGearInfo(Event* event) {
    Gear* gear = event->getObject<Gear>();
    if (!gear) return;
    GearInfo* panel = GearInfo::create(gear, false);
    if (panel) addChild(ui::at(panel, {0, 0}, anchor::kBottomLeft), kPanelZ);
}

void GearContent::showGearUpgrade(Event* event) {
    if (Gear* gear = event->getObject<Gear>()) addChild(GearUpgrade::create(gear));
}

void GearContent::onItemsLoaded(Event* event) {
    const Dictionary* bag = event->getObject<Dictionary>();
    if (!bag) return;
    // The answer is used for the page on show, while gears and fragments wait with loadListener_.
    // If the page's list is missing from the answer, nothing is drawn, because drawing could ask
    // for the same list again and again.
    if (curPage_ == kConsumablePage) {
        consumables_ = bag->array(int{kItemConsumable});
        if (consumables_) selectTab(curPage_);
    } else if (curPage_ == kMaterialPage) {
        materials_ = bag->array(int{kItemMaterial});
        if (materials_) selectTab(curPage_);
    }
}

void GearContent::updateMergeBadge() {
    // Below the level the fragment tab cannot be opened, so it gets no badge.
    if (!hasUnlocked()) return;
    NewSignManager* signs = NewSignManager::getInstance();
    signs->setTabularType();
    signs->updateNewSign(layout_->menuItem("tabMenu", kFragmentPage), signs->getStateByType(kGearMergeSign));
}

// Consumables. Using a chest takes its key too, and the other way round.

void GearContent::onUsePair(Event* event) {
    if (pageView_) consumable_piles::takeFromPartner(pageView_, event->getInteger());
}

void GearContent::onUpdatePair(Event* event) {
    if (pageView_) consumable_piles::updatePairs(pageView_, event->getInteger());
}

void GearContent::onUsedUp(Event* event) {
    if (!pageView_) return;
    // The event carries the place in the list of the pile that is gone; the rest is then laid out
    // again from the start.
    pageView_->removeItem(event->getInteger());
    pageView_->show(0, true);
}

void GearContent::showConsumableInfo(Event* event) {
    // The leading :: calls the free function; without it the name would find this method instead.
    if (Consumable* consumable = event->getObject<Consumable>()) ::showConsumableInfo(this, consumable, kBagInfo);
}
