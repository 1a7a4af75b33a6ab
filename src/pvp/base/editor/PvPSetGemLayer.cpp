/*
 * Carries one gem change from choice to result. show builds a strip of gem cards, a tapped card
 * opens TowerSetGemPopup, and its confirmation comes back as an event to setGem, which checks it
 * and sends the command. onSetGem changes the tower only once the server has accepted. pendingGem_
 * holds the gem while a reply is awaited and is 0 otherwise, which keeps a second request from
 * starting.
 */
#include "pvp/base/editor/PvPSetGemLayer.h"

#include "core/NetManager.h"
#include "core/Utils.h"
#include "model/Looks.h"
#include "model/Player.h"
#include "model/pvp/TowerModel.h"
#include "pvp/base/BaseReplies.h"
#include "pvp/base/editor/BuildingCards.h"
#include "pvp/base/editor/BuildingFailures.h"
#include "pvp/base/editor/PvPBuildingLayer.h"
#include "pvp/base/editor/PvPBuildingList.h"
#include "pvp/base/popups/TowerSetGemPopup.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr int kBarZ = 40;
constexpr int kButtonZ = 100;
constexpr int kAnimationZ = 2;
constexpr int kGemTower = 6;
constexpr float kFrameSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkOpacity = 150;
constexpr Point kListPosition{0, 56};

/// The tower with its new gem, blinking as a touched tower does. The layer may have closed meanwhile.
void showWithGem(MCSprite* tower) {
    Sprite* picture = tower->getModel<TowerModel>()->getPortrait(false);
    tower->updateSprite(picture);
    picture->runAction(
        act::repeatForever(act::sequence(act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeTo(kBlinkSeconds, 255))));
}

}  // namespace

PvPSetGemLayer* PvPSetGemLayer::create() {
    return make<PvPSetGemLayer>();
}

bool PvPSetGemLayer::init() {
    ui::addFooter(this, kBarZ);
    ui::add(
        this,
        ui::named(FixedButton::createSmall(Configs::getText("ui_return"), {this, &PvPSetGemLayer::back}), "ui_return"),
        {160, 17}, kButtonZ);
    listLayer_ = ui::add(this, Layer::create());
    listen(events::kPvpBuildingSetgem, &PvPSetGemLayer::setGem);
    setTouchEnabled(true);
    return true;
}

void PvPSetGemLayer::onExit() {
    // Undoes the registration from setGem, so a reply that comes after closing does not reach this
    // layer.
    stopReplies(commands::kSetGem, this);
    Layer::onExit();
}

void PvPSetGemLayer::show(MCSprite* tower) {
    tower_ = tower;
    Array* cards = Array::create();
    // Gem numbers must run from 1 without a gap: with rows 1, 2 and 4 the loop stops at 3 and gem
    // 4 gets no card.
    for (int gem = 1; configs()->getGemConfig(gem); ++gem) {
        cards->add(ui::named(PvPGemListItem::create(gem), formatText("gem%d", gem)));
    }
    listLayer_->removeAllChildren();
    PvPBuildingList* list = ui::named(PvPBuildingList::create(), "gemList");
    list->setPosition(kListPosition);
    list->registerItemSelectHandler({this, &PvPSetGemLayer::showSetGemPopup});
    listLayer_->addChild(list);
    list->setItems(cards);
    list->setColumns(cards->count());
    list->show(0, false);
}

void PvPSetGemLayer::showSetGemPopup(PageViewItem* card) {
    auto* gem = dynamic_cast<BuildingCard*>(card);
    if (!gem || !tower_) return;
    auto* popup = TowerSetGemPopup::create();
    popup->setData(tower_->getModel<TowerModel>()->getGem(), gem->getKind());
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
}

void PvPSetGemLayer::setGem(Event* event) {
    if (!tower_ || pendingGem_ != 0) return;
    const auto* tower = tower_->getModel<TowerModel>();
    const int gem = event->getInteger();
    // The event carries only a gem number, so the tower is checked here: it must be a gem tower,
    // and the gem a real change.
    if (tower->getMid() != kGemTower || gem == 0 || gem == tower->getGem()) return;
    // The gem's own price counts, not that of the tower.
    const Dictionary* row = configs()->getGemConfig(gem);
    if (!row) return;
    if (Player::getInstance()->getCrystal() < row->integer("diamond")) return showTip("tip_diamond_insufficient2");
    // Both the pending gem and the handler are in place before the command leaves, so onSetGem
    // finds them however soon the reply comes.
    pendingGem_ = gem;
    onReply(commands::kSetGem, this, &PvPSetGemLayer::onSetGem);
    sendCommand(commands::kSetGem, tower->getId(), gem);
}

void PvPSetGemLayer::onSetGem(const Reply& reply) {
    stopReplies(commands::kSetGem, this);
    // Reset on failure as well as success, or setGem would refuse every later change.
    const int gem = std::exchange(pendingGem_, 0);
    const BuildingChangeReply set = BuildingChangeReply::read(reply);
    if (const int code = set.code; code != Reply::kSuccess) {
        if (!settleBuildingFailure(code, true)) return;
        // The tower on show may not be the server's any more: the editor shows the base again without this layer.
        if (auto* editor = dynamic_cast<PvPBuildingLayer*>(getParent())) editor->reloadBase();
        // Comes after the reload, because back detaches this layer and getParent would then find
        // no editor.
        return back();
    }
    storeResources(set.resources);
    auto* tower = tower_->getModel<TowerModel>();
    tower->setGem(gem);
    tower_->updateSprite(tower->getBasePortrait(false));

    looks::loadSheet("anim_setgem.plist");
    Sprite* effect = ui::add(tower_.get(), Sprite::create(), {}, kAnimationZ);
    // For gem 3 this plays anim_setgem, then anim_gem3_setgem, then swaps in the final picture.
    // The lambda holds its own reference to the tower and none to the layer.
    effect->runAction(
        act::sequence(act::animate(Utils::createAnimation("anim_setgem", kFrameSeconds)),
                      act::animate(Utils::createAnimation(formatText("anim_gem%d_setgem", gem), kFrameSeconds)),
                      act::call([tower = tower_](Node*) { showWithGem(tower); }), act::removeSelf()));
    showTip("text_setgem_succ");
}

void PvPSetGemLayer::back() {
    // removeFromParent may release the last reference to the layer, so this one keeps it alive
    // until the method returns.
    const RefPtr<Node> keepAlive = this;
    dispatch(events::kPvpBuildingBack);
    removeFromParent();
}
