/*
 * Shows what recycling a tower returns and, on confirmation, passes the tower's sprite on by
 * event; the popup itself changes neither tower nor resources. sprite_ ties the two steps
 * together, set by setData and read by recycle.
 */
#include "pvp/base/popups/TowerRecyclePopup.h"

#include "model/pvp/TowerModel.h"
#include "pvp/base/popups/TowerTexts.h"
#include "ui/Ui.h"
#include "ui/sprites/MCSprite.h"

TowerRecyclePopup* TowerRecyclePopup::create() {
    return make<TowerRecyclePopup>();
}

void TowerRecyclePopup::setData(Ref* subject) {
    auto* sprite = dynamic_cast<MCSprite*>(subject);
    TowerModel* tower = sprite ? sprite->getModel<TowerModel>() : nullptr;
    if (!tower) return;
    sprite_ = sprite;
    if (layout_) layout_->removeFromParent();
    layout_ = ui::add(this, VLUIView::load("template_tower_recycle_popup.plist"));
    tower_texts::centre(layout_);
    layout_->setText("nameText", tower_texts::nameWithLevel(*tower));
    layout_->setNode("avatar", tower->getAvatar(true));
    layout_->addButtonHandler("cancelBtn", {this, &Popup::close});
    layout_->addButtonHandler("recycleBtn", {this, &TowerRecyclePopup::recycle});
    layout_->setNumber("goldNum", tower->getRecycleGold());
    layout_->setNumber("woodNum", tower->getRecycleWood());
    layout_->setNumber("stoneNum", tower->getRecycleStone());
}

void TowerRecyclePopup::recycle() {
    // sprite_ is a weak reference, so if the sprite has gone while the dialog was open, the button
    // only closes it.
    if (sprite_) dispatch(events::kPvpBuildingRecycle, sprite_.get());
    close();
}
