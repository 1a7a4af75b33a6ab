/*
 * Keeps a battle's foes in a cell grid and applies side-wide effects, aiming and pausing to them.
 * Each cell's Foe is looked up through the grid, while a separate list holds the units that are
 * really on the layer, so boss placeholders can be found by cell without being drawn or paused.
 * Boss events switch those placeholders alive and dead. Aiming runs from enabling the crosshairs
 * to a tap, which is turned into a cell, raises a select or cancel event and ends the aiming.
 */
#include "battle/enemy/Formation.h"

#include <cmath>

#include "battle/enemy/Foe.h"
#include "battle/enemy/FoeEffects.h"
#include "core/AudioUtils.h"
#include "core/Events.h"
#include "core/Format.h"
#include "engine/events/Touch.h"
#include "engine/lua/Objects.h"
#include "engine/values/Array.h"
#include "tutorial/Guide.h"
#include "ui/Build.h"

namespace {

/// A unit's z-order is this less its cell, so that lower rows are drawn in front.
constexpr int kFrontZOrder = 35;
constexpr int kCrosshairZOrder = 11;
constexpr int kDefenceIconZOrder = 100;
constexpr int kDefenceIconTag = 787938;
constexpr int kHealHitPoints = 1;

/// The friends guide has the player aim the assistant's skill, and does not let them call it off.
bool guideInsistsOnTarget() {
    return guide::inFeatureGuide(guide::FeatureGuide::kFriends) &&
           guide::featureStep() < guide::friendsGuide::kSkillNamed;
}

}  // namespace

Formation::Formation(int rows, Point origin) : grid_(Array::create()), rows_(rows) {
    setAnchorPoint(anchor::kBottomLeft);
    setPosition(origin);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    listen(events::kBossAppear, [this] { setBossBodyAlive(true); });
    listen(events::kBossDie, [this] { setBossBodyAlive(false); });
}

// The crosshairs are children of the units, not of this layer, so they are taken off here in case
// a unit outlives it.
Formation::~Formation() {
    disableCrosshairs();
}

// Cell 9 is column 2 of row 1, since 9 % 7 is 2 and 9 / 7 is 1.
Point Formation::cellPosition(int cell) {
    return Point{cell % kColumns, cell / kColumns} * Unit::kCellSize;
}

int Formation::cellAt(Point position) const {
    // Rounding down matters left of and below the grid: a plain cast would turn -0.5 into 0 and
    // count the point as inside.
    const float column = std::floor(position.x / Unit::kCellSize);
    const float row = std::floor(position.y / Unit::kCellSize);
    const bool inside = column >= 0 && column < kColumns && row >= 0 && row < static_cast<float>(rows_);
    return inside ? static_cast<int>(row * kColumns + column) : kNoCell;
}

Point Formation::getBossPos() const {
    return bossExists() ? cellPosition(bossIndex_) : Point{};
}

Foe* Formation::unitAt(int cell) const {
    return grid_->at<Foe>(cell);
}

void Formation::occupy(Foe* unit, int cell) {
    unit->setIndex(cell);
    unit->setPosition(cellPosition(cell));
    grid_->replace(cell, unit);
}

void Formation::place(Foe* unit, int cell) {
    occupy(unit, cell);
    units_.emplace_back(unit);
    addChild(unit, kFrontZOrder - cell);
}

// The placeholder enters neither `units_` nor the layer's children, so it gets no crosshair of its
// own, yet a tap on its cell still finds it.
void Formation::placeBossBody(Foe* placeholder, int cell) {
    occupy(placeholder, cell);
    bossBody_.emplace_back(placeholder);
}

void Formation::setBossBodyAlive(bool alive) {
    for (Foe* placeholder : bossBody_) placeholder->setFakeAlive(alive);
}

// Leaves out the placeholders, so that a boss covering several cells is healed or buffed once. The
// returned references keep the units alive while the caller works through them.
std::vector<RefPtr<Foe>> Formation::livingUnits() const {
    std::vector<RefPtr<Foe>> living;
    for (Foe* unit : grid_->items<Foe>()) {
        if (unit->isAlive() && !unit->isFakeBoss()) living.emplace_back(unit);
    }
    return living;
}

void Formation::setBuff(int buffId, int kind, int value, bool skip, bool animated) {
    if (skip) return;
    for (Foe* unit : livingUnits()) {
        const char* icon = unit->isBoss() ? "soldier%d_l1_f_s_buff_boss" : "soldier%d_l1_f_s_buff";
        // Every unit needs its own animation, because a node can have only one parent. Without
        // animation the icon is null and just the bonus is set.
        unit->setOnceUnderBuff(animated ? foe_effects::looping(formatText(icon, buffId)) : nullptr, kind, value);
    }
}

void Formation::healAll(int mode, float amount) {
    for (Foe* unit : livingUnits()) unit->heal(mode, static_cast<int>(amount));
}

void Formation::healBoss(int amount) {
    if (Foe* boss = unitAt(bossIndex_)) boss->heal(kHealHitPoints, amount);
}

void Formation::damageDef(int percent, float seconds, Sprite* icon) {
    removeChildByTag(kDefenceIconTag);
    damageDef_ = percent;
    scheduleOnce(&Formation::unDef, seconds);
    // The percentage and its timer are already in place, so a missing icon changes only the
    // display.
    if (!icon) return;
    ui::add(this, ui::scaled(icon, 2), {145, 60}, kDefenceIconZOrder, kDefenceIconTag);
    // This comes after the icon is added, so that the layer already holds it when the script's
    // reference goes.
    engine::lua::releaseForScript(*icon);
}

void Formation::unDef() {
    removeChildByTag(kDefenceIconTag);
    damageDef_ = 0;
}

void Formation::enableCrosshairs() {
    // A repeated call would otherwise hang a second set of crosshairs on the units. Units placed
    // after this get none until aiming starts anew.
    if (std::exchange(crosshairEnabled_, true)) return;
    for (Foe* unit : units_) {
        crosshairs_.emplace_back(
            ui::add(unit, foe_effects::looping("eb_crosshair"), {3, 0}, anchor::kBottomLeft, kCrosshairZOrder));
    }
}

void Formation::disableCrosshairs() {
    crosshairEnabled_ = false;
    for (Sprite* crosshair : crosshairs_) crosshair->removeFromParent();
    crosshairs_.clear();
}

bool Formation::onTouchBegan(Touch* touch) {
    if (!crosshairEnabled_) return true;
    const int cell = cellAt(convertToNodeSpace(touch->getLocation()));
    if (Foe* unit = unitAt(cell)) {
        // A tap on a dead unit neither selects nor cancels, and the player goes on aiming.
        if (!unit->isAlive()) return true;
        dispatch(events::kDemonSelected, unit);
    } else {
        if (guideInsistsOnTarget()) return true;
        dispatch(events::kHeroSkillCanceled);
    }
    disableCrosshairs();
    return true;
}

void Formation::pause() {
    for (Foe* unit : units_) unit->pause();
}

void Formation::resume() {
    for (Foe* unit : units_) unit->resume();
}

void Formation::clean() {
    grid_->clear();
    units_.clear();
    removeAllChildren();
}

void Formation::onEnter() {
    Layer::onEnter();
    AudioUtils::playBattleBG();
}

void Formation::onExit() {
    Layer::onExit();
    AudioUtils::playOutSceneBG();
}
