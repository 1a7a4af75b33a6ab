/*
 * Previews a defence team directly on the castle's own model and settles the choice on closing.
 * Each switch in the team box runs onSwitch, which puts the team on the castle and refreshes its
 * picture and values. back first returns the castle to the player's current defence team, then
 * reports a different choice by event, so a preview does not linger on the model.
 */
#include "pvp/base/editor/PvPSetTeamLayer.h"

#include "model/Player.h"
#include "model/pvp/CastleModel.h"
#include "pvp/base/popups/TowerTexts.h"
#include "roster/team/TeamSwitchBox.h"
#include "ui/Ui.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr int kBarZ = 40;
constexpr int kButtonZ = 100;
constexpr int kAttributesZ = 2;
constexpr int kAttributesTag = 33;

// Empties the hero, each soldier slot and the power, all of which a previewed team may have
// filled.
void clearTeam(CastleModel& castle) {
    castle.setHero(nullptr);
    for (int slot = 0; slot < TeamSlot::kSoldiers; ++slot) castle.setSoldier(nullptr, slot);
    castle.setTeamPower(0);
}

}  // namespace

PvPSetTeamLayer* PvPSetTeamLayer::create() {
    return make<PvPSetTeamLayer>();
}

bool PvPSetTeamLayer::init() {
    ui::addFooter(this, kBarZ);
    ui::add(this,
            ui::named(FixedButton::createSmall(Configs::getText("ui_complete"), {this, &PvPSetTeamLayer::back}),
                      "ui_complete"),
            {160, 21}, kButtonZ);
    content_ = ui::add(this, Layer::create());
    ui::add(content_.get(), ui::panel(ui::Panel::kAlpha, {265, 75}), {160, 120}, anchor::kBottom);
    ui::add(content_.get(), ui::halfSprite("ui_general_title_bg_normal-h.png"), {160, 210}, -1);
    ui::add(content_.get(), ui::label(Configs::getText("text_switch_defend_team"), 12), {160, 214}, 1, 22);
    teamBox_ =
        ui::add(content_.get(), ui::named(TeamSwitchBox::create(TeamSwitchBox::kDefenceTeam), "teamBox"), {160, 121});
    teamBox_->setOnSwitchHandler({this, &PvPSetTeamLayer::onSwitch});
    attributes_ = ui::add(content_.get(), VLUIView::load("template_castle_attrib_stay.plist"), {10, 48}, kAttributesZ,
                          kAttributesTag);
    setTouchEnabled(true);
    return true;
}

void PvPSetTeamLayer::show(MCSprite* castle) {
    castle_ = castle;
    // Shows the team already chosen in the box, without waiting for a first switch.
    onSwitch();
}

void PvPSetTeamLayer::onSwitch() {
    if (!castle_) return;
    auto* castle = castle_->getModel<CastleModel>();
    // Must come before the reads below, so that they show the team now in the box.
    castle->setTeamid(Player::getInstance()->getTeamId(teamBox_->teamIndex()));
    castle_->updateSprite(castle->getPortrait(false));
    attributes_->setNumber("luHp1", castle->getHP());
    attributes_->setNumber("luAtk1", castle->getDamage());
    attributes_->setNumber("luDef1", castle->getDef());
    attributes_->setNumber("luMDef1", castle->getMDef());
    tower_texts::showTeamBonuses(attributes_, *castle);
}

void PvPSetTeamLayer::back() {
    const RefPtr<Node> keepAlive = this;
    const Player* player = Player::getInstance();
    if (castle_) {
        auto* castle = castle_->getModel<CastleModel>();
        // With no team defending yet, the previewed team must not stay on the castle.
        if (!castle->setTeamid(player->getDefendTeam())) clearTeam(*castle);
        castle_->updateSprite(castle->getPortrait(false));
    }
    const auto chosen = static_cast<int>(player->getTeamId(teamBox_->teamIndex()));
    // With team 2 defending, choosing 3 sends 3 and choosing 2 sends nothing. The choice goes out
    // before the back event, so it is announced while the layer is still in place.
    if (chosen != player->getDefendTeam()) dispatch(events::kPvpBuildingSetteam, chosen);
    dispatch(events::kPvpBuildingBack);
    removeFromParent();
}
