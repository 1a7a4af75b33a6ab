/*
 * Builds one map unit from its plist entry and switches its layered pictures: one for an open
 * unit, one on top while it is pressed, and a glow between them that blinks. `init` converts the
 * authored coordinates and leaves the unit disabled, so the map must call `enable` before it shows
 * or reacts to presses.
 */
#include "campaign/map/DungeonMapUnit.h"

#include "core/TextConfigs.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/Ui.h"

namespace {

constexpr Size kDefaultClickSize{134, 134};
constexpr float kShineFrameSeconds = 0.3f;
constexpr Point kNamePosition{39, 11};

/// Units are authored in pixels, from the top left.
Point toMap(Point authored) {
    // Halves pixels to points and turns the y axis round: on a screen 480 high, (200, 300) becomes
    // (100, 330).
    return {authored.x / 2, ui::kDesignSize.height - authored.y / 2};
}

Action* alternate(std::initializer_list<std::string> frameNames) {
    Animation* animation = Animation::create(kShineFrameSeconds);
    for (const std::string& name : frameNames) {
        // A name without a frame in the cache is left out of the blinking.
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(name)) animation->addFrame(frame);
    }
    return act::repeatForever(act::animate(animation));
}

}  // namespace

DungeonMapUnit* DungeonMapUnit::createWithDictionary(Dictionary* entry) {
    return make<DungeonMapUnit>(entry);
}

bool DungeonMapUnit::init(Dictionary* entry) {
    // Checked before anything is built, so an incomplete entry fails here and the map leaves it
    // out.
    for (const char* key : {"type", "index", "under", "up", "position", "scalepoint", "clickcenter"}) {
        if (!entry->contains(key)) return false;
    }
    chapterType_ = entry->text("type");
    index_ = entry->integer("index");
    setPosition(toMap(entry->point("position")));
    scalePoint_ = toMap(entry->point("scalepoint"));
    // Sizes are authored in pixels as well, so the default of 134 becomes 67 points.
    const Size clickSize = (entry->contains("clicksize") ? entry->size("clicksize") : kDefaultClickSize) / 2;
    // The entry gives the middle of the area and the rectangle needs its corner: a middle of (100,
    // 330) with 67 by 67 starts at (66.5, 296.5).
    clickRect_ = {toMap(entry->point("clickcenter")) - clickSize.center(), clickSize};

    upSprite_ = ui::add(this, ui::sprite(entry->text("up")), {}, 1);
    glowSprite_ = ui::add(this, ui::hidden(Sprite::create()), {}, 2);
    underSprite_ = ui::add(this, ui::sprite(entry->text("under")), {}, 3);
    // Kept as a member because `shine` runs this same action each time.
    shineAction_ = alternate({entry->text("under"), entry->text("up")});
    // Unlike the other points, this one is halved but not turned round by `toMap`.
    if (entry->contains("namepic")) buildNamePlate(entry->point("namepos") / 2);
    // Comes last because it hides pictures that must exist by then.
    disable();
    return true;
}

void DungeonMapUnit::buildNamePlate(Point position) {
    namePlate_ = ui::at(ui::sprite("ud_map_chapter_name_bg.png"), position);
    const std::string name = formatText("%d-%s", index_, TextConfigs::getDungeonChapterName(kDungeonNormal, index_));
    ui::add(namePlate_, ui::label(name, 10, ui::kBrown), kNamePosition, anchor::kCenter);
}

int DungeonMapUnit::getDungeonType() const {
    if (chapterType_ == "diamond") return kDungeonDiamond;
    if (chapterType_ == "trial") return kDungeonTrial;
    // Any other name counts as a normal chapter, so a misspelt type in the plist ends up here
    // without an error.
    return chapterType_ == "special" ? kDungeonSpecial : kDungeonNormal;
}

void DungeonMapUnit::enable() {
    disabled_ = false;
    upSprite_->setVisible(true);
}

void DungeonMapUnit::disable() {
    disabled_ = true;
    // The pressed picture goes too, in case the unit is locked under a finger.
    underSprite_->setVisible(false);
    upSprite_->setVisible(false);
}

void DungeonMapUnit::showLockMsg() const {
    if (!lockMsg_.empty()) showMessage(lockMsg_, "campaign");
}

void DungeonMapUnit::onTouchBegan() {
    if (!disabled_) underSprite_->setVisible(true);
}

void DungeonMapUnit::onTouchEnded() {
    underSprite_->setVisible(false);
}

void DungeonMapUnit::shine() {
    if (disabled_) return;
    glowSprite_->setVisible(true);
    // The one shared action must be stopped before it is run again, or a second call would start
    // it while it is still running.
    glowSprite_->stopAllActions();
    glowSprite_->runAction(shineAction_);
}

void DungeonMapUnit::stopShine() {
    glowSprite_->setVisible(false);
    glowSprite_->stopAllActions();
}
