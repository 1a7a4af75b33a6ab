/*
 * Fills the account popup from the player's data once, when it is created, and afterwards
 * refreshes only the two energy countdowns, once a second. The countdown to the next point comes
 * from the home scene, and account_text derives the time to full energy from it.
 */
#include "features/account/UserPopup.h"

#include "features/account/AccountText.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/screens/HomeScene.h"

UserPopup* UserPopup::create() {
    return make<UserPopup>();
}

bool UserPopup::init() {
    if (!ContentPopup::init("", 0.85f)) return false;
    view_ = ui::add(this, VLUIView::load("template_user_popup.plist"), {-37, -79});

    const Player* player = Player::getInstance();
    view_->setText("userName", player->getNickname());
    view_->setText("levelText", formatText("LV%d", player->getLevel()));
    view_->setNumber("goldNum", player->getGold());
    view_->setNumber("diamondNum", player->getCrystal());
    view_->setNumber("honorNum", player->getHonor());
    view_->setNumber("energyNum", player->getEnergy());
    view_->setNumber("levellimitNum", player->getLevelLimit());
    // The cast avoids integer division: 50 of 200 gives 0.25 and not 0. A full amount of zero
    // gives an empty bar instead of a division by zero.
    const double share = player->getFullExp() > 0 ? static_cast<double>(player->getExp()) / player->getFullExp() : 0;
    view_->node("expbar")->setScaleX(static_cast<float>(share));
    view_->addButtonHandler("closeBtn", {this, &UserPopup::close});

    // Fills both texts at once; the schedule would leave them unset for the first second.
    updateEnergyTime();
    schedule(&UserPopup::updateEnergyTime, 1.0f);
    return true;
}

void UserPopup::updateEnergyTime(float /*elapsed*/) {
    const Player* player = Player::getInstance();
    const int64_t nextPoint = HomeScene::get()->getUpdateEnergyTime();
    const int64_t toFull = account_text::secondsToFull(player->getEnergy(), player->getFullEnergy(), nextPoint,
                                                       configs()->getEnergyRecoverInterval());
    view_->setText("energyRecoeryText1", account_text::clock(nextPoint));
    view_->setText("energyRecoeryText2", account_text::clock(toFull));
}

void UserPopup::onExit() {
    // Stops the ticks before the popup leaves, since each tick reads the home scene and writes to
    // the view.
    unscheduleAll();
    ContentPopup::onExit();
}
