#pragma once

#include "engine/scene/Layer.h"
#include "roster/UnitKind.h"
#include "ui/Handler.h"

class AltarBottomBar;
class Reply;
class UnitSelection;

/// The altar's page on which heroes or soldiers are ticked and sold for gold.
class SalePage : public Layer {
public:
    /// The bar shows the running total. After a sale the page is out of date, and `onSold` must replace it.
    static SalePage* create(UnitKind kind, AltarBottomBar* bar, Handler onSold);
    SalePage(UnitKind kind, AltarBottomBar* bar, Handler onSold);

    void showQuickSelect();
    /// Sells the ticked units, after asking if a rare one is among them.
    void sell();

private:
    void send();
    void onSaleReply(const Reply& reply);

    UnitKind kind_;
    RefPtr<UnitSelection> selection_;
    /// What the sale on its way offers.
    Units offered_;
    Handler onSold_;
};
