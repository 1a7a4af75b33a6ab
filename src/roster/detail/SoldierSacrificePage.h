#pragma once

#include "roster/detail/SacrificePage.h"

/// The sacrifice of soldiers, from which the tutorial leads on to the enhance page.
class SoldierSacrificePage : public SacrificePage {
public:
    explicit SoldierSacrificePage(UnitDetail& screen);

private:
    const char* findRefusal() const override;
    void onTicked() override;
    void onSacrificed() override;
};
