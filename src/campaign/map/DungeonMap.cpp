/*
 * Shows the world map, scrolls it under the finger with a glide afterwards, and zooms into a
 * chosen unit before giving that unit to the registered handler. Units come from a plist in four
 * groups, and are opened or locked by chapter progress or player level. A touch passes through
 * `press` while the finger is down and reaches `select` only if it never became a drag. `busy_`
 * ties the zoom together: `beginZoom` sets it, `resumeDone` clears it, and touches are refused in
 * between. At rest the picture is anchored at its bottom left, which scrolling relies on.
 */
#include "campaign/map/DungeonMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "campaign/StageRules.h"
#include "campaign/chapter/Slides.h"
#include "campaign/map/MapBadges.h"
#include "model/Player.h"
#include "tutorial/Guide.h"
#include "ui/Ui.h"
#include "ui/scroll/ClippedLayer.h"

namespace {

/// The design screen, which the map's scrolling and zoom are laid out for.
constexpr Size kScreen = ui::kDesignSize;
constexpr int kNamePlateZ = 3;
constexpr int kBadgeZ = 10;
constexpr int kArrowZ = 100;
constexpr Point kArrowLift{0, 20};

/// A finger that moves less than this on a unit is still tapping it.
constexpr float kTapSlop = 5;
// The glide after a drag, in points per frame.
constexpr float kFriction = 0.97f;
// Below this the glide stops. A drag let go at 10 points per frame glides for 40 frames, unless it
// reaches an edge first.
constexpr float kLeastVelocity = 3;

constexpr float kZoom = 4;
constexpr float kImmediateDelay = 0.1f;

DungeonMapUnit* withIndex(const std::vector<RefPtr<DungeonMapUnit>>& units, int index) {
    // Compares the unit's own index, which need not match its position in the list.
    const auto found = std::find_if(units.begin(), units.end(), [&](auto& unit) { return unit->getIndex() == index; });
    return found == units.end() ? nullptr : found->get();
}

void openByLevel(const std::vector<RefPtr<DungeonMapUnit>>& units, int type, const char* lockKey) {
    const int level = MapBadges::unlockLevel(type);
    for (DungeonMapUnit* unit : units) {
        if (Player::getInstance()->getLevel() >= level) {
            unit->enable();
        } else {
            unit->disable();
            // A tap on a locked unit shows this text. It may stay set after the unit opens, as
            // only disabled units are asked for it.
            unit->setLockMsg(Configs::getText(lockKey, level));
        }
    }
}

void hideGuideSteps() {
    if (guide::guiding) guide::hidePhaseStep();
    if (guide::featureGuiding) guide::hideFeatureStep();
}

}  // namespace

DungeonMap* DungeonMap::create() {
    DungeonMap* map = make<DungeonMap>();
    if (map) map->setViewSize(kScreen);
    return map;
}

void DungeonMap::setViewSize(Size size) {
    viewSize_ = size;
    clipLayer_->setContentSize(size);
}

DungeonMap::DungeonMap() = default;
DungeonMap::~DungeonMap() = default;

bool DungeonMap::isGuidedOnMap() {
    return guide::inFeatureGuide(guide::FeatureGuide::kSpecial) || guide::inFeatureGuide(guide::FeatureGuide::kTrial);
}

bool DungeonMap::init() {
    clipLayer_ = ui::add(this, ClippedLayer::create());
    mapSprite_ = ui::add(clipLayer_.get(), ui::sprite("worldmap.jpg"), {}, anchor::kBottomLeft);
    // The furthest left the picture may go: a width of 1000 on a screen of 320 gives -680. The cap
    // at 0 keeps the range valid for `std::clamp` when the picture is narrower than the screen.
    minX_ = std::min(kScreen.width - mapSprite_->getWidth(), 0.0f);

    const Dictionary* description = Dictionary::createFromFile("dungeonmap_dict.plist");
    // Without the file the map still opens: the reads below go to an empty dictionary, and
    // `loadUnits` accepts a null list.
    if (!description) description = Dictionary::create();
    changeSec_ = description->number("change_sec");
    resumeSpeed_ = description->number("resume_speed");
    scaleSpeed_ = description->number("scale_speed");
    specialUnits_ = loadUnits(description->array("special"));
    trialUnits_ = loadUnits(description->array("trial"));
    chapterUnits_ = loadUnits(description->array("chapter"));
    diamondUnits_ = loadUnits(description->array("diamond"));
    badges_ = ui::add(mapSprite_, make<MapBadges>(), {}, kBadgeZ);

    arrow_ = ui::at(ui::sprite("ui_chapter_arrow.png"), {}, anchor::kBottom);
    updateChapter(stages::furthestOpen(kDungeonNormal).chapter);
    // The arrow has a parent only if `updateChapter` found a unit for the open chapter. The map
    // then starts with the arrow in mid-screen, as far as the edges allow: an arrow at 500 asks
    // for 160 - 500 = -340.
    if (arrow_->getParent()) mapSprite_->setPositionX(withinEdges(kScreen.width / 2 - arrow_->getPositionX()));
    setTouchEnabled(true);
    return true;
}

DungeonMap::Units DungeonMap::loadUnits(Array* entries) {
    Units units;
    if (!entries) return units;
    for (Dictionary* entry : entries->items<Dictionary>()) {
        DungeonMapUnit* unit = DungeonMapUnit::createWithDictionary(entry);
        if (!unit) continue;
        mapSprite_->addChild(unit);
        mapSprite_->addChild(unit->getNamePlate(), kNamePlateZ);
        // Units start disabled. Normal chapters are opened by `updateChapter`, the others here,
        // until `updateSpecial` compares the player's level.
        if (unit->getDungeonType() != kDungeonNormal) unit->enable();
        units.emplace_back(unit);
    }
    return units;
}

DungeonMapUnit* DungeonMap::getNormalChapter(int index) const {
    return withIndex(chapterUnits_, index);
}

DungeonMapUnit* DungeonMap::getSpecialChapter(int index) const {
    return withIndex(specialUnits_, index);
}

DungeonMapUnit* DungeonMap::getTrial() const {
    return trialUnits_.empty() ? nullptr : trialUnits_.front().get();
}

DungeonMapUnit* DungeonMap::getDiamond() const {
    return diamondUnits_.empty() ? nullptr : diamondUnits_.front().get();
}

// Locks

void DungeonMap::onEnter() {
    Layer::onEnter();
    // Progress and level may have changed while the map was away. This has to come before
    // `lockForTutorial`, since it reopens units by level and would undo that lock.
    updateChapter(stages::furthestOpen(kDungeonNormal).chapter);
    if (guide::guiding) lockForTutorial();
    badges_->showSpecialAnim();
}

void DungeonMap::updateChapter(int openChapter) {
    for (DungeonMapUnit* unit : chapterUnits_) {
        // With chapter 3 open, 1 and 2 are enabled, 3 is enabled and gets the arrow, and 4 onwards
        // are disabled.
        if (unit->getIndex() < openChapter) {
            unit->enable();
        } else if (unit->getIndex() == openChapter) {
            unlockChapter(unit);
        } else {
            unit->disable();
        }
    }
    updateSpecial();
}

void DungeonMap::unlockChapter(DungeonMapUnit* unit) {
    unit->enable();
    // There is one arrow for the whole map, so it leaves its old place before being added again;
    // `arrow_` keeps it alive in between.
    arrow_->removeFromParent();
    ui::add(mapSprite_, arrow_.get(), unit->getClickRect().center() + kArrowLift, kArrowZ)->runAction(slides::bob());
}

void DungeonMap::updateSpecial() {
    if (specialUnits_.empty()) return;
    openByLevel(specialUnits_, kDungeonSpecial, "tip_special_unlock_level");
    openByLevel(trialUnits_, kDungeonTrial, "tip_trial_unlock_level");
    openByLevel(diamondUnits_, kDungeonDiamond, "tip_diamond_unlock_level");
}

void DungeonMap::lockForTutorial() {
    for (const Units* group : {&specialUnits_, &trialUnits_, &diamondUnits_}) {
        for (DungeonMapUnit* unit : *group) unit->disable();
    }
    if (guide::phase == guide::Phase::kThirdStage && guide::phaseStep() < guide::thirdStage::kBattleStarts) {
        selectChapter(1);
    }
}

// Touches

Point DungeonMap::pointOnMap(Touch* touch) const {
    // In the picture's own coordinates, so the units' rectangles hold however far the map is
    // scrolled.
    return mapSprite_->convertToNodeSpace(touch->getLocation());
}

DungeonMapUnit* DungeonMap::itemForTouch(Touch* touch) const {
    // Where rectangles overlap the first hit wins, so special units come before chapters, then
    // trial, then diamond.
    for (const Units* group : {&specialUnits_, &chapterUnits_, &trialUnits_, &diamondUnits_}) {
        for (DungeonMapUnit* unit : *group) {
            if (unit->getClickRect().contains(pointOnMap(touch))) return unit;
        }
    }
    return nullptr;
}

DungeonMapUnit* DungeonMap::openItemForTouch(Touch* touch) const {
    DungeonMapUnit* unit = itemForTouch(touch);
    return unit && !unit->isDisabled() ? unit : nullptr;
}

void DungeonMap::press(DungeonMapUnit* unit) {
    // At most one unit looks pressed: the earlier one is released before the next is taken, and
    // null just releases.
    if (pressedUnit_) pressedUnit_->onTouchEnded();
    pressedUnit_ = unit;
    if (unit) unit->onTouchBegan();
}

bool DungeonMap::onTouchBegan(Touch* touch) {
    if (busy_ || !isVisible() || !Rect({}, viewSize_).contains(convertToNodeSpace(touch->getLocation()))) return false;
    dragging_ = false;
    touchStart_ = lastTouch_ = touch->getLocation();
    // Asks for the unit whether open or not, because `openItemForTouch` would hide a locked one
    // and its message would never show.
    if (const DungeonMapUnit* unit = itemForTouch(touch); unit && unit->isDisabled()) unit->showLockMsg();
    press(openItemForTouch(touch));
    return true;
}

void DungeonMap::onTouchMoved(Touch* touch) {
    const Point location = touch->getLocation();
    // While a unit is pressed, small moves are dropped so that a shaky tap stays a tap. With no
    // unit under the finger the drag begins at once.
    if (busy_ || !isVisible() || (pressedUnit_ && location.distance(touchStart_) < kTapSlop)) return;
    press(openItemForTouch(touch));
    // Scheduled once per drag, at its first move; the glide idles until the finger lifts.
    if (!dragging_) schedule(&DungeonMap::deaccelerateScrolling);
    dragging_ = true;

    // Moves dropped above don't update `lastTouch_`, so the first step of a drag includes them and
    // the picture catches up with the finger.
    const float step = location.x - lastTouch_.x;
    lastTouch_ = location;
    const float x = mapSprite_->getPositionX() + step;
    if (!isAtEdge(x)) velocity_ = step;
    mapSprite_->setPositionX(withinEdges(x));
}

void DungeonMap::onTouchEnded(Touch* touch) {
    press(nullptr);
    // Clearing the flag does two things: it tells a tap from a drag, and it lets the scheduled
    // glide begin.
    if (!std::exchange(dragging_, false)) select(openItemForTouch(touch));
}

float DungeonMap::withinEdges(float x) const {
    return std::clamp(x, minX_, 0.0f);
}

bool DungeonMap::isAtEdge(float x) const {
    return x <= minX_ || x >= 0;
}

void DungeonMap::deaccelerateScrolling() {
    if (dragging_) return;
    const float x = mapSprite_->getPositionX();
    // Reaching an edge ends the glide even at full speed, and the callback removes itself until
    // the next drag.
    if (isAtEdge(x) || std::abs(velocity_) < kLeastVelocity) {
        velocity_ = 0;
        unschedule(&DungeonMap::deaccelerateScrolling);
        return;
    }
    velocity_ *= kFriction;
    mapSprite_->setPositionX(withinEdges(x + velocity_));
}

// Zooming

void DungeonMap::beginZoom(DungeonMapUnit* unit) {
    hideGuideSteps();
    busy_ = true;
    unit->stopShine();
    // A glide still running would go on shifting the picture during the zoom. Stopping the
    // picture's actions also cancels an earlier zoom and its pending hand-over.
    unschedule(&DungeonMap::deaccelerateScrolling);
    mapSprite_->stopAllActions();

    // The picture now pivots on the unit, without moving.
    const Point centre = unit->getScalePoint();
    // Moving the anchor alone would make the picture jump, so its position moves by the same
    // distance. With a width of 1000, a unit at 250 gives the anchor 0.25; a picture at -100 goes
    // to 150, and its left edge is still at -100.
    ui::at(mapSprite_.get(), mapSprite_->getPosition() + centre,
           {centre.x / mapSprite_->getWidth(), centre.y / mapSprite_->getHeight()});
}

Action* DungeonMap::handOver(DungeonMapUnit* unit, float delay) {
    // This runs as an action of the picture, so `stopAllActions` on the picture before the delay
    // is over means the handler isn't called.
    return act::after(delay, [this, unit] { unitHandler_(unit); });
}

void DungeonMap::select(DungeonMapUnit* unit) {
    if (busy_ || !unit) return;
    beginZoom(unit);
    // The anchor lies on the unit, so moving the picture to the screen's centre brings the unit
    // there. The hand-over runs beside the zoom: its delay counts from the start, not from the end
    // of the movement.
    mapSprite_->runAction(act::spawn(act::easeIn(act::moveTo(scaleSpeed_, kScreen.center()), 2),
                                     act::easeIn(act::scaleTo(scaleSpeed_, kZoom), 2), handOver(unit, changeSec_)));
}

// Unlike a tap, this may also move a map that is zoomed into another unit, or zooming out of one.
bool DungeonMap::selectImmediately(DungeonMapUnit* unit) {
    if (!unit) return false;
    beginZoom(unit);
    ui::at(ui::scaled(mapSprite_.get(), kZoom), kScreen.center())->runAction(handOver(unit, kImmediateDelay));
    return true;
}

bool DungeonMap::selectChapter(int index) {
    DungeonMapUnit* unit = getNormalChapter(index);
    // The lock is checked here because `selectImmediately` opens locked units too.
    return unit && !unit->isDisabled() && selectImmediately(unit);
}

// Turns the anchor set by `beginZoom` back into points: 0.25 of a width of 1000 is 250.
Point DungeonMap::pivot() const {
    const Point anchor = mapSprite_->getAnchorPoint();
    return {mapSprite_->getWidth() * anchor.x, mapSprite_->getHeight() * anchor.y};
}

// The picture comes to rest on whole points, cut towards zero.
float DungeonMap::restingX() const {
    // For example, a position of 150.6 with a pivot at 250.4 gives 150.6 - 250 = -99.4, which is
    // cut to -99.
    const float left = std::trunc(mapSprite_->getPositionX() - std::trunc(pivot().x));
    return std::trunc(withinEdges(left));
}

void DungeonMap::resume() {
    if (!busy_) return;
    // A zoom-in broken off early takes less time to undo: at scale 2 of 4 it gets half of
    // `resumeSpeed_`.
    const float duration = mapSprite_->getScale() / kZoom * resumeSpeed_;
    mapSprite_->stopAllActions();
    // The target is chosen so that the picture covers the screen again at scale 1. From x 160, a
    // pivot at 250 gives a left edge of -90 and stays at 160; a pivot at 100 would give 60, which
    // is held to 0, so the picture moves to 100.
    const Point target = pivot() + Point{withinEdges(mapSprite_->getPositionX() - pivot().x), 0};
    mapSprite_->runAction(act::sequence(act::spawn(act::moveTo(duration, target), act::scaleTo(duration, 1)),
                                        act::call(this, &DungeonMap::resumeDone)));
}

void DungeonMap::resumeDone() {
    // Reached from the end of the zoom-out or by a direct call; whichever comes second does
    // nothing.
    if (!busy_) return;
    busy_ = false;
    mapSprite_->stopAllActions();
    // `restingX` is worked out before `ui::at` resets the anchor, and has to be, as it reads the
    // pivot of the zoom. Scrolling then works on the left edge again.
    ui::at(ui::scaled(mapSprite_.get(), 1), {restingX(), 0}, anchor::kBottomLeft);

    if (isGuidedOnMap()) {
        guide::setFeatureTarget(this);
        guide::playFeatureStep(guide::chapterGuide::kMapResumed);
    }
}
