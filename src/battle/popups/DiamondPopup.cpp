/*
 * Shows the accumulated bounty plus that of the current diamond stage, and credits the sum while
 * the popup is being built. Confirming then only asks for the battle to close. Because `init` does
 * the crediting, creating a second popup for the same result would credit it again.
 */
#include "battle/popups/DiamondPopup.h"

#include "model/AccountChanges.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

constexpr Size kBoxSize{220, 130};

// If several rows match the stage, the last one counts; no table or no match gives 0.
int stageBounty() {
    int bounty = 0;
    const ConfigTable* stages = configs()->getConfig("dungeon_diamond");
    if (!stages) return bounty;
    for (const ConfigRow* row : stages->items<ConfigRow>()) {
        if (row->integer("stage") == Player::getInstance()->get_current_diamond_stage()) {
            bounty = row->integer("diamond_cost");
        }
    }
    return bounty;
}

}  // namespace

DiamondPopup* DiamondPopup::create(bool hasConfirm, bool hasCancel) {
    return make<DiamondPopup>(hasConfirm, hasCancel);
}

bool DiamondPopup::init(bool hasConfirm, bool hasCancel) {
    TextPopup::init("", hasConfirm, hasCancel);
    background_->setContentSize(kBoxSize);
    ui::at(background_.get(), {130, 80}, anchor::kCenter);

    Sprite* title = ui::sprite("ui_battle_result_mid_title_bg.png");
    ui::add(background_, title, {kBoxSize.width / 2, kBoxSize.height - 5}, 50);
    ui::add(title, ui::label(Configs::getText("ui_text_diamond_gain"), 13), {30, 17}, anchor::kBottomLeft);

    // An accumulated 40 and a stage bounty of 10 are shown, and credited below, as 50.
    const int diamonds = Player::getInstance()->get_accumulative_bounty() + stageBounty();
    Node* well = ui::add(background_, ui::panel(ui::Panel::kAlpha, {100, 50}), kBoxSize.center() - Point{0, 10},
                         anchor::kBottom);
    // In the well, 100 wide, the icon sits at 30 and the number at 55.
    ui::add(well, ui::sprite("ui_main_diamond.png"), {well->getWidth() / 2 - 20, 20});
    ui::add(well, ui::number(diamonds, 13, ui::kGold), {well->getWidth() / 2 + 5, 20});

    // The server paid the bounty with the battle's result: it is counted now, not when the player confirms, since a
    // reload of the account answered meanwhile already holds it.
    account::creditBounty(diamonds);
    setNoClose();
    confirmCallback = [] { dispatch(events::kCloseBattle); };
    return true;
}
