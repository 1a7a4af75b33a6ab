/*
 * Draws another player's base in three stacked layers: panels below, the castle and towers above
 * them, and the name plate on top. init builds the background, the buttons and the empty layers;
 * show then fills them from a reply and stores the uid and battle type that the raid button sends.
 * The castle sprite kept while the buildings are drawn is used again when the defence team is
 * handed over, so the buildings come first.
 */
#include "pvp/hub/PvPShowInfoLayer.h"

#include "core/NetManager.h"
#include "model/Looks.h"
#include "model/pvp/CastleModel.h"
#include "model/replies/Defender.h"
#include "pvp/base/BaseDrawing.h"
#include "pvp/base/popups/TowerDetailPopup.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr int kBarZ = 40;
constexpr int kButtonZ = 100;
constexpr int kPanelZ = 2;
constexpr int kBaseZ = 3;
constexpr int kTopZ = 4;
constexpr Color kNameColor{255, 242, 28};
constexpr Color kNoneColor{255, 0, 0};

}  // namespace

PvPShowInfoLayer* PvPShowInfoLayer::create(int lootFlag) {
    return make<PvPShowInfoLayer>(lootFlag);
}

// The flag picks the buttons once: with 0 there is only a way back, otherwise the raid is offered
// too. show later replaces lootFlag_ with the reply's battleType, which changes what fight sends
// but leaves the buttons as they are.
bool PvPShowInfoLayer::init(int lootFlag) {
    lootFlag_ = lootFlag;
    ui::add(this, ui::sprite("background_pvp.jpg"), {}, anchor::kBottomLeft);
    ui::addFooter(this, kBarZ);
    const auto addButton = [this](const char* caption, float x, Handler handler) {
        ui::add(this, ui::named(FixedButton::createSmall(Configs::getText(caption), std::move(handler)), caption),
                {x, 17}, kButtonZ);
    };
    if (lootFlag == 0) {
        addButton("ui_return", 160, {this, &PvPShowInfoLayer::back});
    } else {
        addButton("ui_return", 210, {this, &PvPShowInfoLayer::back});
        addButton("ui_rob", 110, {this, &PvPShowInfoLayer::fight});
    }
    panelLayer_ = ui::add(this, Layer::create(), {}, kPanelZ);
    baseLayer_ = ui::add(this, Layer::create(), {}, kBaseZ);
    topLayer_ = ui::add(this, Layer::create(), {}, kTopZ);
    return true;
}

void PvPShowInfoLayer::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
}

// A touch takes the name plate off the view, and it stays away until show runs again.
bool PvPShowInfoLayer::onTouchBegan(Touch* /*touch*/) {
    topLayer_->removeAllChildren();
    return true;
}

void PvPShowInfoLayer::show(const DefenderBaseReply& base) {
    const Defender& defender = *base.defender;
    panelLayer_->removeAllChildren();
    baseLayer_->removeAllChildren();
    lootFlag_ = defender.battleType;
    uid_ = defender.uid;

    // The castle is told apart by its type and goes to addCastle, which keeps its sprite. A tower
    // is named after its position, so the one at position 3 can be found as "tower3".
    for (TowerModel* building : defender.buildings) {
        if (auto* castle = dynamic_cast<CastleModel*>(building)) {
            addCastle(castle);
        } else {
            ui::named(base_drawing::addTower(
                          baseLayer_, building,
                          {{this, &PvPShowInfoLayer::onTowerClicked}, {this, &PvPShowInfoLayer::onTowerTouched}}),
                      formatText("tower%d", building->getPos()));
        }
    }

    ui::add(panelLayer_, ui::panel(ui::Panel::kAlpha, {265, 75}), {160, 120}, anchor::kBottom);
    ui::add(panelLayer_, ui::halfSprite("ui_general_title_bg_normal-h.png"), {160, 210}, -1);
    ui::add(panelLayer_, ui::label(Configs::getText("text_current_defend_team"), 12), {160, 214}, 1, 22);
    ui::add(panelLayer_, ui::panel(ui::Panel::kBox, {300, 80}), {160, 48}, anchor::kBottom);
    // This has to follow the loop over the buildings, which sets the castle_ that the team is
    // handed to.
    showDefenders(defender);
    showGains(base);
    showName(defender.nickname);
}

void PvPShowInfoLayer::addCastle(CastleModel* castle) {
    castle_ = ui::named(
        base_drawing::addCastle(baseLayer_, castle,
                                {{this, &PvPShowInfoLayer::onTowerClicked}, {this, &PvPShowInfoLayer::onTowerTouched}}),
        "castle");
}

// Without a hero the panel says in red that there is no team, even if the reply lists soldiers.
void PvPShowInfoLayer::showDefenders(const Defender& defender) {
    if (!defender.hero) {
        ui::add(panelLayer_, ui::label(Configs::getText("text_none"), 18, kNoneColor), {160, 162}, 1, 122);
        return;
    }
    // Without a castle there is nobody to hand the team to.
    if (!castle_) return;
    auto* castle = castle_->getModel<CastleModel>();
    VLUIView* team = ui::add(panelLayer_, VLUIView::load("template_dungeon_confirm.plist"), {35, 123});
    defender.garrison(*castle);
    team->setNode("heroNode", defender.hero->getLargeAvatar(true));
    // An empty slot is skipped without moving the later ones up: soldiers in slots 0 and 2 fill
    // "soldier0" and "soldier2", and "soldier1" stays as the layout has it.
    for (size_t slot = 0; slot < defender.soldiers.size(); ++slot) {
        if (defender.soldiers[slot]) {
            team->setNode(formatText("soldier%d", slot), defender.soldiers[slot]->getAvatar(true));
        }
    }
    // The castle was drawn before it had its team, so its sprite is refreshed after garrison has
    // changed the model.
    castle_->updateSprite(castle->getPortrait(true));
}

void PvPShowInfoLayer::showGains(const DefenderBaseReply& base) {
    VLUIView* gains = ui::add(panelLayer_, VLUIView::load("template_pvp_resource_gain.plist"), {80, 55});
    gains->setNumber("honorNum", base.honor);
    gains->setNumber("goldNum", base.gold);
    gains->setNumber("woodNum", base.wood);
    gains->setNumber("stoneNum", base.stone);
    ui::add(panelLayer_, ui::label(Configs::getText("text_will_loot"), 16, ui::kBrown), {20, 110}, anchor::kLeft, 1,
            222);
}

void PvPShowInfoLayer::showName(const std::string& nickname) {
    // The name plate is the one that the battle shows.
    looks::loadSheet("effect_battle.plist");
    // The sheet has to be loaded before this sprite is asked for by its frame name.
    ui::add(topLayer_, ui::sprite("uc_name_bg.png"), {160, 470});
    ui::add(topLayer_, ui::named(ui::label(nickname, 12, kNameColor), "opponentName"), {160, 470});
}

// The castle reports its clicks here as well. Its model is also a TowerModel, so one popup serves
// both.
void PvPShowInfoLayer::onTowerClicked(MCSprite* sprite) {
    auto* popup = TowerDetailPopup::create();
    popup->setData(sprite->getModel<TowerModel>());
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
}

void PvPShowInfoLayer::onTowerTouched() {
    topLayer_->removeAllChildren();
}

void PvPShowInfoLayer::back() {
    removeFromParent();
}

// This only sends the command. The layer waits for no answer and does not close itself.
void PvPShowInfoLayer::fight() {
    sendCommand(commands::kPvpBattleStart, uid_, lootFlag_);
}
