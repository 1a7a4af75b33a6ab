// The circle menus of the base editor, and the upgrades, recycling and defence teams that they lead to.

#include <cmath>

#include "core/AudioUtils.h"
#include "core/NetManager.h"
#include "engine/values/Array.h"
#include "engine/values/Integer.h"
#include "model/AccountChanges.h"
#include "model/Player.h"
#include "model/RecordChanges.h"
#include "model/UnknownOutcome.h"
#include "model/pvp/CastleModel.h"
#include "pvp/base/BaseReplies.h"
#include "pvp/base/editor/BuildingFailures.h"
#include "pvp/base/editor/PvPBuildingLayer.h"
#include "pvp/base/editor/PvPSetGemLayer.h"
#include "pvp/base/editor/PvPSetTeamLayer.h"
#include "pvp/base/popups/TowerDetailPopup.h"
#include "pvp/base/popups/TowerRecyclePopup.h"
#include "pvp/base/popups/TowerUpgradePopup.h"
#include "ui/Ui.h"
#include "ui/screens/ContentView.h"
#include "ui/sprites/MCSprite.h"

namespace {

constexpr int kButtonZ = 100;
constexpr int kOverlayZ = 200;
constexpr float kOpenSeconds = 0.1f;
// Towers of this kind get a fourth button, the one that opens the gem page.
constexpr int kGemTower = 6;
/// Towers this near the left or right edge open both side buttons away from it.
constexpr float kLeftEdge = 40;
constexpr float kRightEdge = 270;
// Comes to 18. A side button at the edge is shifted by 18 up or down and by 18 times the root of
// 3, about 31, across, which is a distance of 36 at 30 degrees.
constexpr float kEdgeStep = 30 * 0.6f;

}  // namespace

// A recycled tower leaves towers_ while its last animation still plays, and clearTowers forgets
// the old sprites, so touches on either are ignored.
bool PvPBuildingLayer::isTouchable(const MCSprite* sprite) const {
    return sprite != recycling_ && (sprite == castle_ || (towers_ && towers_->contains(sprite)));
}

// Closes the open menu and leaves this building as the one that blinks. The click handlers add
// buttons without emptying the layer, so they count on this having run first.
void PvPBuildingLayer::onTowerTouched(MCSprite* sprite) {
    if (!isTouchable(sprite)) return;
    menuLayer_->removeAllChildren();
    menuOwner_ = nullptr;
    resumeAllTowersFromBlink();
    blinkTower(sprite);
}

// A new tower being dragged hangs in this layer too, so it leaves the screen along with the
// buttons.
void PvPBuildingLayer::clearButtons() {
    menuLayer_->removeAllChildren();
}

// The button appears at the building's position plus start and slides by move within a tenth of a
// second. A start of (-30, 20) and a move of (-30, 0) end at (-60, 20) from the building. The
// sprite goes along with the button for the action to work on.
void PvPBuildingLayer::addCircleButton(MCSprite* sprite, const char* stem, bool pressedLook, Point start, Point move,
                                       void (PvPBuildingLayer::*action)(MCSprite*)) {
    Sprite* normal = ui::sprite(formatText("%s0.png", stem));
    // Without a pressed look the first picture serves for both states, so no second file is
    // needed.
    Sprite* pressed = ui::sprite(formatText(pressedLook ? "%s1.png" : "%s0.png", stem));
    FixedButton* button = FixedButton::createCustom(normal, pressed, {this, action}, sprite);
    ui::add(menuLayer_, ui::named(button, stem), sprite->getPosition() + start, kButtonZ);
    button->runAction(act::moveBy(kOpenSeconds, move));
}

void PvPBuildingLayer::onTowerClicked(MCSprite* sprite) {
    if (!isTouchable(sprite)) return;
    menuOwner_ = sprite;
    const float x = sprite->getPositionX();
    addCircleButton(sprite, "ui_circle_button_view", false, {0, 50}, {0, 30}, &PvPBuildingLayer::viewPop);
    if (x <= kLeftEdge || x >= kRightEdge) {
        // At x 30 the side is 1 and both buttons open to the right: upgrade ends near (62, 56)
        // from the tower and recycle near (62, -16). At x 280 the side is -1 and they open to the
        // left.
        const float side = x <= kLeftEdge ? 1 : -1;
        const Point up{side * std::sqrt(3.0f) * kEdgeStep, kEdgeStep};
        const Point down{side * std::sqrt(3.0f) * kEdgeStep, -kEdgeStep};
        addCircleButton(sprite, "ui_circle_button_levelup", true, Point{0, 20} + up, up, &PvPBuildingLayer::upgradePop);
        addCircleButton(sprite, "ui_circle_button_recycle", true, Point{0, 20} + down, down,
                        &PvPBuildingLayer::recyclePop);
    } else {
        addCircleButton(sprite, "ui_circle_button_levelup", true, {-30, 20}, {-30, 0}, &PvPBuildingLayer::upgradePop);
        addCircleButton(sprite, "ui_circle_button_recycle", true, {30, 20}, {30, 0}, &PvPBuildingLayer::recyclePop);
    }
    if (sprite->getModel<TowerModel>()->getMid() == kGemTower) {
        addCircleButton(sprite, "ui_circle_button_embed", true, {0, -10}, {0, -30}, &PvPBuildingLayer::inlayLayer);
    }
}

// The castle cannot be recycled, so the defence team takes that button's part. After the slide the
// buttons rest at (0, -20), (70, 0) and (-70, 0) from the castle.
void PvPBuildingLayer::onCastleClicked(MCSprite* sprite) {
    menuOwner_ = sprite;
    addCircleButton(sprite, "ui_circle_button_view", true, {0, 20}, {0, -40}, &PvPBuildingLayer::viewPop);
    addCircleButton(sprite, "ui_circle_button_stay", true, {20, 20}, {50, -20}, &PvPBuildingLayer::showDefendTeam);
    addCircleButton(sprite, "ui_circle_button_levelup", true, {-20, 20}, {-50, -20}, &PvPBuildingLayer::upgradePop);
}

void PvPBuildingLayer::viewPop(MCSprite* sprite) {
    menuLayer_->removeAllChildren();
    auto* popup = TowerDetailPopup::create();
    popup->setData(sprite->getModel<TowerModel>());
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
    resumeTowerFromBlink(sprite);
}

void PvPBuildingLayer::upgradePop(MCSprite* sprite) {
    menuLayer_->removeAllChildren();
    const auto* tower = sprite->getModel<TowerModel>();
    // The next level is tried out on a throwaway model. If a level 4 tower has no settings for
    // level 5, it is at its top and no popup opens.
    const RefPtr<TowerModel> next = TowerModel::create(tower->getMid(), tower->getLevel() + 1, tower->getGem());
    if (!next->hasConfig()) return showTip("text_building_full_level");
    auto* popup = TowerUpgradePopup::create();
    popup->setData(sprite);
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
    resumeTowerFromBlink(sprite);
}

// The tower goes on blinking behind this popup, unlike with viewing and upgrading; the next touch
// or resumePage ends it.
void PvPBuildingLayer::recyclePop(MCSprite* sprite) {
    menuLayer_->removeAllChildren();
    auto* popup = TowerRecyclePopup::create();
    popup->setData(sprite);
    ContentView::askFrom(this, popup, ContentPopupManager::getInstance());
}

void PvPBuildingLayer::inlayLayer(MCSprite* sprite) {
    menuLayer_->removeAllChildren();
    PvPSetGemLayer* gems = PvPSetGemLayer::create();
    gems->show(sprite);
    // Takes the building list off the panel while the gem page is open. The list survives in
    // list_, and resumePage brings it back on the event for going back.
    panelLayer_->removeAllChildren();
    addBorder(Configs::getText("ui_title_setgem"));
    ui::add(this, ui::named(gems, "gemLayer"), {}, kOverlayZ);
}

void PvPBuildingLayer::showDefendTeam(MCSprite* sprite) {
    menuLayer_->removeAllChildren();
    // Only a castle can hold a defence team, so the page stays shut for other buildings.
    if (!sprite->getModel<TowerModel>()->isCastle()) return;
    PvPSetTeamLayer* team = PvPSetTeamLayer::create();
    team->show(sprite);
    panelLayer_->removeAllChildren();
    ui::add(this, ui::named(team, "teamLayer"), {}, kOverlayZ);
}

void PvPBuildingLayer::upgrade(Event* event) {
    auto* sprite = event->getObject<MCSprite>();
    // One upgrade at a time: a second request is dropped until the reply, or a reload, has cleared
    // upgrading_.
    if (upgrading_ || !sprite) return;
    upgrading_ = sprite;
    onReply(commands::kUpgradeBuilding, this, &PvPBuildingLayer::onUpgrade);
    sendCommand(commands::kUpgradeBuilding, sprite->getModel<TowerModel>()->getId());
}

void PvPBuildingLayer::onUpgrade(const Reply& reply) {
    stopReplies(commands::kUpgradeBuilding, this);
    // Cleared before the outcome is known, so a failure leaves the way open for another try.
    const RefPtr<MCSprite> sprite = std::exchange(upgrading_, nullptr);
    const BuildingChangeReply upgraded = BuildingChangeReply::read(reply);
    if (upgraded.code != Reply::kSuccess) {
        if (settleBuildingFailure(upgraded.code)) reloadBase();
        return;
    }
    // A reload has dropped the sprite meanwhile. The price is still booked, while the building
    // itself comes with the loaded base.
    if (!sprite) return storeResources(upgraded.resources);

    auto* tower = sprite->getModel<TowerModel>();
    // Has to come before the redraw, since the portrait and the open places below are read from
    // the model given here.
    account::upgradeBuilding(tower, upgraded.resources.totals());
    if (auto* castle = dynamic_cast<CastleModel*>(tower)) {
        // A castle without a hero keeps the words that ask for a defence team. Its new level may
        // also open places, hence the update that follows.
        sprite->updateSprite(castlePortrait(castle, !castle->getHero()));
        updateBuildPlace(castle);
    } else {
        sprite->updateSprite(tower->getPortrait(false));
    }
    playOn(sprite, "anim_tower_levelup", tower->isCastle() ? 4 : 2);
}

void PvPBuildingLayer::recycle(Event* event) {
    auto* sprite = event->getObject<MCSprite>();
    // One recycling at a time, as onRecycle has just this one field to tell which tower the reply
    // is about.
    if (recycling_ || !sprite) return;
    recycling_ = sprite;
    // A tower on its way out takes no more touches, so it cannot be moved or opened meanwhile.
    sprite->setMovable(false);
    sprite->setClickable(false);
    onReply(commands::kDestroyBuilding, this, &PvPBuildingLayer::onRecycle);
    sendCommand(commands::kDestroyBuilding, sprite->getModel<TowerModel>()->getId());
}

void PvPBuildingLayer::onRecycle(const Reply& reply) {
    stopReplies(commands::kDestroyBuilding, this);
    const BuildingChangeReply destroyed = BuildingChangeReply::read(reply);
    if (const int code = destroyed.code; code != Reply::kSuccess) {
        // The tower stays after a failure, so it gets its touches back. The field may be null if
        // the base was cleared while the reply was on its way.
        if (recycling_) {
            recycling_->setMovable(true);
            recycling_->setClickable(true);
        }
        recycling_ = nullptr;
        if (settleBuildingFailure(code)) reloadBase();
        return;
    }
    storeResources(destroyed.resources);
    const RefPtr<MCSprite> sprite = recycling_;
    if (sprite && places_ && towers_) {
        // The place is freed and the tower leaves towers_ before the animation ends, so a save or
        // a return to the hub in between no longer lists it. The sprite stays visible until then.
        setPlaceFlag(sprite->getModel<TowerModel>()->getPos(), true);
        towers_->remove(sprite);
        // The callback holds its own reference, which keeps the sprite alive after towers_ and
        // recycling_ have let it go.
        playOn(sprite, "anim_recycle_tower", 2, [sprite](Node*) { sprite->removeFromParent(); });
        AudioUtils::playEffect("tower_recycle_effect.mp3");
    }
    recycling_ = nullptr;
    updatePlus();
    showTip("text_destroy_succ");
}

void PvPBuildingLayer::setDefendTeam(Event* event) {
    // Zero means that no choice is waiting; while one is, further choices are dropped.
    if (pendingTeam_ != 0) return;
    pendingTeam_ = event->getInteger();
    onReply(commands::kSetDefendTeam, this, &PvPBuildingLayer::onSetDefendTeam);
    sendCommand(commands::kSetDefendTeam, pendingTeam_);
}

void PvPBuildingLayer::onSetDefendTeam(const Reply& reply) {
    stopReplies(commands::kSetDefendTeam, this);
    // Takes the chosen team and frees the field in one step, whatever the reply says.
    const int team = std::exchange(pendingTeam_, 0);
    // No code names a refusal: the castle shown keeps its team until the server's base has come.
    if (outcome::settleUnknown(reply.code(), {}, Stake::kCastle)) return reloadBase();
    // The player's data comes first, because the castle takes its team from there just below.
    account::takeDefendTeam(team);
    if (castle_) {
        auto* castle = castle_->getModel<CastleModel>();
        castle->setTeamid(Player::getInstance()->getDefendTeam());
        // The new portrait is drawn without the words that ask for a team.
        castle_->updateSprite(castle->getPortrait(false));
    }
    showTip("text_set_defend_team_succ");
}
