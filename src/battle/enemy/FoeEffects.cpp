/*
 * Builds the small animations that units wear or flash up, from sprite frames found by name
 * prefix. The sprites come back already running but without a parent, so the caller has to add
 * them to a node.
 */
#include "battle/enemy/FoeEffects.h"

#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace foe_effects {

bool exists(const std::string& animation) {
    // Frames count from 0, so one name stands for the whole animation.
    return SpriteFrameCache::getInstance()->getFrame(animation + "0.png") != nullptr;
}

Action* animate(const std::string& animation, float frameSeconds) {
    return act::animate(Utils::createAnimation(animation, frameSeconds));
}

Sprite* looping(const std::string& animation) {
    Sprite* sprite = Sprite::create();
    sprite->runAction(act::repeatForever(animate(animation)));
    return sprite;
}

Sprite* playedOnce(const std::string& animation, float frameSeconds) {
    Sprite* sprite = Sprite::create();
    sprite->runAction(act::sequence(animate(animation, frameSeconds), act::removeSelf()));
    return sprite;
}

void replaceChild(Node* host, Sprite* effect, Point position, int z, int tag) {
    host->removeChildByTag(tag);
    effect->setPosition(position);
    host->addChild(effect, z, tag);
}

Action* shudder(float distance) {
    // Takes 0.04 seconds and ends where it began, but if stopped halfway it leaves the node
    // shifted to the left.
    return act::sequence(act::moveBy(0.02f, {-distance, 0}), act::moveBy(0.02f, {distance, 0}));
}

}  // namespace foe_effects
