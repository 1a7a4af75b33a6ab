#pragma once

#include "features/bag/ConsumablePiles.h"
#include "ui/screens/ContentView.h"

class Consumable;
class PageView;
class PageViewItem;
class Reply;

/// The consumables: piles to use, or to pick and sell for gold. The list is loaded again on every visit.
class ConsumableContent : public ContentView {
public:
    static ConsumableContent* create();
    bool init();

    void enter(Node* container) override;

private:
    enum Mode { kUsePage, kSellPage };

    void showConsumablePage();
    void showSellPage();
    /// Null while the list is loading.
    Array* createConsumableItems();
    void showCells(Array* cells);
    PageView* pageView();

    void onItemsLoaded(Event* event);
    void itemUsedUP(Event* event);
    void showInfo(Event* event);
    void backBtnHandler();
    void sellBtnHandler();
    void pageItemSelectedHandler(PageViewItem* cell);
    void onSellConsumables(const Reply& reply);
    void showSaleTotals();

    Mode mode_ = kUsePage;
    RefPtr<Array> consumables_;
    RefPtr<Layer> listLayer_;
    RefPtr<PageView> pageView_;
    ConsumableSale sale_;
};
