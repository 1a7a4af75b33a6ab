#pragma once

#include "ui/screens/ContentView.h"

class Hero;
class SoldierModel;

/// The roster of heroes and soldiers.
class AltarContent : public ContentView {
public:
    static AltarContent* create();
    void showHeroDetail(Hero* hero);
    void showSoldierDetail(SoldierModel* soldier);
    void showSimpleHeroDetail(Hero* hero);
    void showSimpleSoldierDetail(SoldierModel* soldier);
    void showSellHero();
    void showSellSoldier();
    void showSacrificeHero();
    void showSacrificeSoldier();
};
