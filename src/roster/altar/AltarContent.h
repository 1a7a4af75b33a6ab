#pragma once

#include <array>

#include "roster/UnitKind.h"
#include "ui/screens/ContentView.h"

class AltarBottomBar;
class AltarItem;
class CampExpansion;
class Hero;
class PageView;
class SoldierModel;
class UnitDetail;

/// The altar's pages. Each page for heroes is followed by its twin for soldiers.
enum ALTAR_STATE {
    kAltarHeroes,
    kAltarSoldiers,
    kAltarHeroDetail,
    kAltarSoldierDetail,
    kAltarSimpleHeroDetail,
    kAltarSimpleSoldierDetail,
    kAltarSellHeroes,
    kAltarSellSoldiers,
    kAltarSacrificeHero,
    kAltarSacrificeSoldier,
    kAltarClosed,
};

/// The roster of heroes and soldiers: their lists, their detail screens and their sale, one page at a time.
class AltarContent : public ContentView {
public:
    static AltarContent* create();
    bool init();

    // These choose the page that the next `enter` opens. Without one of them it is the list of heroes.
    void showHeroDetail(Hero* hero);
    void showSoldierDetail(SoldierModel* soldier);
    void showSimpleHeroDetail(Hero* hero);
    void showSimpleSoldierDetail(SoldierModel* soldier);
    void showSellHero() { state_ = kAltarSellHeroes; }
    void showSellSoldier() { state_ = kAltarSellSoldiers; }
    void showSacrificeHero();
    void showSacrificeSoldier();

    void enter(Node* container) override;
    void exit(ContentView* next) override;
    /// Goes to the page, after loading the roster again if the account has gained units since it was loaded.
    void switchState(ALTAR_STATE state);
    void back();

private:
    void keepDetail(ALTAR_STATE state, UnitDetail* detail);
    void reloadRoster(ALTAR_STATE pending);
    void showPage(ALTAR_STATE state);
    Node* buildPage();
    void showTitles();
    void showBottomBar();

    RefPtr<PageView>& listOf(UnitKind kind) { return lists_[kind.isHero() ? 0 : 1]; }
    PageView* showList(UnitKind kind);
    void updateList(UnitKind kind);
    void selectItem(AltarItem* card);

    void onSwitchButtonClicked(Node* tab);
    void onSellButtonClicked();
    void showQuickSelect();
    void expandHandler();
    void reportBackToGuide() const;

    ALTAR_STATE state_ = kAltarClosed;
    RefPtr<Sprite> background_;
    RefPtr<AltarBottomBar> bottomBar_;
    RefPtr<Node> page_;
    /// Each exists from its first showing until the altar is left.
    std::array<RefPtr<PageView>, 2> lists_;
    RefPtr<UnitDetail> detail_;
    RefPtr<CampExpansion> expansion_;
    Subscription rosterLoaded_;
};
