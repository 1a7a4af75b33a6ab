/*
 * Builds and swaps the figure that stands in a cell. `setType` leads to `rebuildSprite`, which
 * takes its sprite from the virtual `createSprite`, so a subclass can change the artwork and keep
 * the swapping. `shine` and `restore` work on `getFigure`, which may be another node.
 */
#include "battle/Unit.h"

#include "core/Format.h"
#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr Point kSpritePosition{23.5f, 6};
constexpr int kSpriteZ = 2;
constexpr int kSpriteTag = 0;
constexpr float kDefaultCastSeconds = 0.1f;
constexpr float kHighlight = 0.3f;

}  // namespace

Unit* Unit::create(String* /*name*/, int /*index*/) {
    auto* unit = construct<Unit>();
    unit->setContentSize({kCellSize, kCellSize});
    return unit;
}

void Unit::setType(int type) {
    type_ = type;
    if (type > 0) rebuildSprite(kSpritePosition);
}

void Unit::setIndex(int index) {
    index_ = index;
    // Only odd orders are used: index 3 gets 7 and index 4 gets 9, which leaves 8 free between
    // them.
    if (getParent()) setLocalZOrder(2 * index + 1);
}

Sprite* Unit::createSprite() {
    // The star is reduced to its art group, so stars 3 and 4 share the "_l3" sheet.
    const std::string art = formatText("soldier%d_l%d", type_, getStarGroup());
    SpriteFrameCache::getInstance()->addSheet(art + ".plist");
    Sprite* sprite = Sprite::create();
    sprite->runAction(act::repeatForever(act::animate(Utils::createAnimation(art + "_f_w"))));
    return sprite;
}

float Unit::getCastDuration() const {
    // Without a cast action the default keeps the duration above zero.
    return castAction_ ? castAction_->getDuration() : kDefaultCastSeconds;
}

void Unit::shine(float seconds) {
    TextureUtils::enableHighlight(getFigure(), kHighlight);
    scheduleOnce(&Unit::restore, seconds);
}

void Unit::restore() {
    TextureUtils::disableGrayscale(getFigure());
}

void Unit::rebuildSprite(Point position) {
    // The old display goes first, so a `createSprite` that returns null leaves the unit with none.
    removeSprite();
    sprite_ = createSprite();
    if (!sprite_) return;
    sprite_->setAnchorPoint(anchor::kCenter);
    sprite_->setPosition(position);
    addChild(sprite_, kSpriteZ, kSpriteTag);
}

void Unit::removeSprite() {
    if (sprite_) sprite_->removeFromParent();
    sprite_.reset();
}
