#pragma once

#include "roster/UnitKind.h"
#include "ui/layout/VLUIView.h"

/// The foot of the altar: the camp's capacity under a list, and the running total under a sale.
class AltarBottomBar : public Node {
public:
    struct Buttons {
        Handler sell;
        Handler quickSelect;
        Handler expand;
    };

    static AltarBottomBar* create(const Buttons& buttons);
    bool init(const Buttons& buttons);

    void showCapacity(UnitKind kind);
    void showSale(const Units& ticked);

private:
    void setSelling(bool selling);

    RefPtr<VLUIView> view_;
    RefPtr<FixedButton> sellButton_;
    RefPtr<FixedButton> quickSelectButton_;
    RefPtr<FixedButton> expandButton_;
};
