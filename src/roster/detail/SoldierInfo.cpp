/*
 * Fills in the soldier's side of a card that the shared base lays out, with texts looked up by the
 * soldier's mid.
 */
#include "roster/detail/SoldierInfo.h"

#include "core/TextConfigs.h"
#include "model/bag/Soul.h"
#include "model/units/SoldierModel.h"
#include "ui/Ui.h"

namespace {
constexpr float kPageHeight = 508;
}

SoldierInfo* SoldierInfo::create(SoldierModel* soldier) {
    return make<SoldierInfo>(soldier);
}

SoldierInfo* SoldierInfo::create(Soul* soul) {
    // A null soul becomes a null soldier here, which init refuses.
    return make<SoldierInfo>(soul ? soul->getSoldier() : nullptr, soul);
}

bool SoldierInfo::init(SoldierModel* soldier, Soul* soul) {
    if (!soldier) return false;
    // build loads view_, so it has to run before the setNode and setText calls below.
    build("template_soldier_info.plist", kPageHeight, UnitKind::soldiers(), soldier, soul);
    const int mid = soldier->getMid();
    view_->setNode("bg", ui::panel(ui::Panel::kBox, {140, 188}));
    view_->setText("infoText", TextConfigs::getSoldierInfo(mid));
    view_->setText("basicPropertyText", TextConfigs::getSoldierDesc(mid, soldier->getStar(), soldier->getLevel()));
    view_->setText("ultText", TextConfigs::getSoldierUlt(mid));
    return true;
}
