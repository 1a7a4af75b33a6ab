#pragma once

#include <vector>

#include "features/bag/ConsumablePiles.h"
#include "ui/screens/ContentView.h"

class Gear;
class PageView;
class PageViewItem;
class Reply;

/// The bag: gear, gear fragments, consumables and materials on pages of their own, and the pages on which gear and
/// consumables are sold.
class GearContent : public ContentView {
public:
    enum Page {
        kGearPage,
        kFragmentPage,
        kConsumablePage,
        kMaterialPage,
        kEmptyPage,
        kGearSalePage,
        kConsumableSalePage,
    };

    static GearContent* create();
    bool init();

    void enter(Node* container) override;
    void exit(ContentView* next) override;

    void selectTab(int page);
    void showGearPage(int page);

private:
    // The cells of each page; null while its list is loading.
    Array* createCells(int page);
    Array* createGearItems();
    Array* createGearFragItems();
    Array* createConsumableItems();
    Array* createMaterialItems();
    Array* createGearSellItems();
    PageView* pageView();

    void backBtnHandler();
    void tabChangeHandler(Node* sender);
    void sellBtnHandler();
    void pageItemSelectedHandler(PageViewItem* cell);
    void toggleGearForSale(PageViewItem* cell);
    void showSaleTotals(int pieces, int price);
    void sellGears();
    void onSellGears(const Reply& reply);
    void sellConsumables();
    void onSellConsumables(const Reply& reply);

    void showGearInfo(Event* event);
    void showGearUpgrade(Event* event);
    void onItemsLoaded(Event* event);
    void updateMergeBadge();
    // The consumable cells' announcements.
    void onUsePair(Event* event);
    void onUpdatePair(Event* event);
    void onUsedUp(Event* event);
    void showConsumableInfo(Event* event);

    RefPtr<PageView> pageView_;
    RefPtr<Layer> pageLayer_;
    std::vector<RefPtr<Gear>> selectedGears_;
    // What the last "sellgears" offered; the player may pick anew before its answer comes.
    std::vector<RefPtr<Gear>> gearsOnSale_;
    RefPtr<Array> materials_;
    RefPtr<Array> consumables_;
    int curPage_ = kGearPage;
    int sellPrice_ = 0;
    ConsumableSale consumableSale_;
    Subscription loadListener_;
};
