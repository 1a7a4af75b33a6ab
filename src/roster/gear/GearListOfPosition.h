#pragma once

#include <cstdint>

#include "roster/gear/GearPageItem.h"
#include "ui/screens/InfoContainer.h"

class PageView;

/// Lists the gear that fits one position of a hero, each piece with a button to put it on.
class GearListOfPosition : public InfoContainer {
public:
    static GearListOfPosition* create(int position, int64_t heroId);
    bool init(int position, int64_t heroId);

    void onEnter() override;
    void onExit() override;

private:
    void showList();
    Array* createGearItems() const;
    void putOnGear(Event* event);

    int position_ = 0;
    int64_t heroId_ = 0;
    RefPtr<PageView> pageView_;
    Subscription putOnListener_;
};

/// A gear cell with a button that puts the piece on one hero.
class GearPutOnItem : public GearPageItem {
public:
    static GearPutOnItem* create(Gear* gear, int64_t heroId);
    using GearPageItem::init;
    bool init(Gear* gear, int64_t heroId);

private:
    void putOn();

    int64_t heroId_ = 0;
};
