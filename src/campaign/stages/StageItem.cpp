/*
 * Works in two steps: init() settles the card's stage, lock and passed mark, and show() loads the
 * template and fills it from them. Since show() clears the old children first, it can run again on
 * the same card. The lock steers the drawing, and also decides whether onSelect() lets a touch
 * through.
 */
#include "campaign/stages/StageItem.h"

#include "campaign/Notices.h"
#include "core/TextConfigs.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

/// An elite stage goes by the name of a normal one.
std::string nameOf(StageId id) {
    // Only the name is borrowed, not the number: an elite stage 2 whose row names normal stage 6
    // shows "2-" and then the name of stage 6.
    const int namesake = id.type == kDungeonElite ? stages::row(id)->integer("normal") : id.stage;
    const std::string name = TextConfigs::getDungeonStageName(id.type, id.chapter, namesake);
    return id.type < kDungeonSpecial ? formatText("%d-%s", id.stage, name) : name;
}

Action* wobble() {
    return act::repeatForever(act::sequence(
        act::easeSineOut(act::rotateTo(0.06f, -15)), act::easeSineInOut(act::rotateTo(0.11f, 15)),
        act::easeSineInOut(act::rotateTo(0.06f, -15)), act::easeSineIn(act::rotateTo(0.12f, 0)), act::delay(2)));
}

}  // namespace

StageItem* StageItem::create(StageId id, OpenRange range) {
    return make<StageItem>(id, range);
}

bool StageItem::init(StageId id, OpenRange range) {
    // A chapter past the last one falls back to the first stage of chapter 1, so no row beyond the
    // last chapter is asked for.
    id_ = id.chapter > stages::lastChapter(id.type) ? StageId{id.type, 1, 1} : id;
    const bool playedInOrder = id_.type < kDungeonSpecial;
    passed_ = playedInOrder && id_.stage <= range.passedStage;
    // Progress is tested before level, so a stage that fails both is kProgress and shows its
    // energy, not a level. Special stages skip this test and can be locked by level alone.
    if (playedInOrder && id_.stage > range.openStage) {
        lock_ = Lock::kProgress;
    } else if (Player::getInstance()->getLevel() < stages::row(id_)->integer("level")) {
        lock_ = Lock::kLevel;
    }
    return true;
}

void StageItem::show() {
    removeAllChildren();
    const bool limited = id_.type == kDungeonElite || id_.type == kDungeonSpecial;
    view_ = ui::add(this, VLUIView::load(limited ? "template_stage_special.plist" : "template_stage.plist"));
    initStage();
    updateLeftTimes();
    showLock();
    setNew(!passed_ && lock_ == Lock::kNone);
}

void StageItem::initStage() {
    const bool bossCard = id_.type < kDungeonSpecial && stages::hasBoss(id_);
    view_->setNode("bg", ui::sprite(bossCard ? "ui_dungeon_boss_bg.png" : "ui_dungeon_normal_bg.png"));
    view_->setText("name", nameOf(id_));
    view_->setNumber("energy", stages::row(id_)->integer("energy"));
}

void StageItem::showLock() {
    const bool belowLevel = lock_ == Lock::kLevel;
    if (lock_ != Lock::kNone) TextureUtils::enableGrayscale(view_->node("bg"));
    view_->setPartVisible("passed", passed_ && lock_ == Lock::kNone);
    view_->setPartVisible("energy", !belowLevel);
    view_->setPartVisible("energyLabel", !belowLevel);
    view_->setPartVisible("levelText", belowLevel);
    if (belowLevel) view_->setText("levelText", formatText("LV%d开启", stages::row(id_)->integer("level")));
}

void StageItem::setNew(bool isNew) {
    view_->setPartVisible("new", isNew);
    if (isNew) view_->node("new")->runAction(wobble());
    const int stars = isNew ? 0 : stages::bestStars(id_);
    // With 2 stars, the children with tags below 2 are shown; a new card shows 0 stars.
    for (Node* star : view_->node("starLayer")->getChildren()) star->setVisible(star->getTag() < stars);
}

void StageItem::updateLeftTimes() {
    // The attempts can change before show() has loaded the view; show() fills them in itself
    // later.
    if (!view_) return;
    const bool shown = id_.type != kDungeonNormal && lock_ != Lock::kLevel;
    view_->setPartVisible("timesLeft", shown);
    if (shown) view_->setText("timesLeft", Configs::getText("ui_times_left", stages::attemptsLeft(id_)));
}

bool StageItem::onSelect(Touch* touch) {
    if (!isVisible()) return false;
    if (lock_ == Lock::kNone) return PageViewItem::onSelect(touch);
    showNotice(lock_ == Lock::kLevel ? "tip_level_too_low" : "tip_stage_locked");
    return false;
}
