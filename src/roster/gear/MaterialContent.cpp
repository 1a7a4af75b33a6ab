/*
 * Shows the bag's materials in a single column. Each visit asks the item manager for them and
 * draws at once if it has them; otherwise it requests a load, whose event delivers the list later.
 * Both paths end in showResouces, which builds the layer and page view on its first run and
 * afterwards only refills them.
 */
#include "roster/gear/MaterialContent.h"

#include "engine/values/Dictionary.h"
#include "model/bag/Item.h"
#include "model/bag/ItemManager.h"
#include "roster/cells/ResourceItem.h"
#include "ui/Ui.h"
#include "ui/list/PageView.h"
#include "ui/screens/HomeScene.h"

namespace {
constexpr Size kViewSize{310, 370};
constexpr Size kCellSize{320, 60};
constexpr Point kListPosition{10, 55};
constexpr Size kBackgroundSize{265, 301};
}  // namespace

MaterialContent* MaterialContent::create() {
    return make<MaterialContent>();
}

bool MaterialContent::init() {
    if (!ContentView::init("material")) return false;
    removeBackHomeMenu();
    layout_->addMenuHandlers("topMenu", {this, &MaterialContent::backBtnHandler});
    pageLayer_ = ui::add(this, Layer::create());
    // Heard off stage too: any load of the bag brings the materials up to date.
    loadListener_ = subscribe(events::kItemsLoaded, [this](Event* event) { onItemsLoaded(event); });
    ui::add(this, ui::nineSlice("ui_scale9_alpha.png", {0, 0, 18, 17}, {4, 4, 10, 9}, kBackgroundSize), {0, 12},
            {0.5f, 0}, -1);
    return true;
}

void MaterialContent::enter(Node* container) {
    ContentView::enter(container);
    HomeScene::get()->hideStatusBar(false, 0);
    showResoucesType();
}

void MaterialContent::showResoucesType() {
    materials_ = ItemManager::getInstance()->getItems(kItemMaterial);
    if (materials_) {
        showResouces();
    } else {
        ItemManager::getInstance()->loadItems(kItemMaterial);
    }
}

void MaterialContent::onItemsLoaded(Event* event) {
    // Without a bag, or without materials in it, the list on show stays as it was.
    const Dictionary* bag = event->getObject<Dictionary>();
    if (!bag) return;
    materials_ = bag->array(int{kItemMaterial});
    if (materials_) showResouces();
}

void MaterialContent::showResouces() {
    if (!listLayer_) listLayer_ = Layer::create();
    // Clearing the page only detaches listLayer_; its RefPtr keeps it alive, with the page view
    // inside, for the next line to put back.
    pageLayer_->removeAllChildren();
    pageLayer_->addChild(listLayer_);

    Array* cells = Array::create();
    for (Item* item : materials_->items<Item>()) {
        // Materials with an amount of 0 get no cell, so the rows must be counted from cells: 9
        // materials with 2 used up give 7 rows.
        if (item->amount != 0) cells->add(ResourceItem::create(item));
    }
    if (!pageView_) {
        pageView_ = ui::add(listLayer_, PageView::create(kViewSize, kCellSize), kListPosition);
        pageView_->setColumns(1);
        pageView_->setIsSinglePage(true);
        pageView_->hidePageNum();
        pageView_->setItemSpacing({0, 1});
        pageView_->hideScrollBar();
        pageView_->setWithAnimation(false);
    }
    pageView_->setRows(cells->count());
    pageView_->setItems(cells);
    pageView_->show(0, true);
}
