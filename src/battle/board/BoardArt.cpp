/*
 * Returns a placed sprite with its endless animation already attached; adding it to a parent is
 * left to the caller.
 */
#include "battle/board/BoardArt.h"

#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

Sprite* board::loopingSprite(const std::string& prefix, Point anchor, Point position) {
    Sprite* sprite = Sprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->runAction(act::repeatForever(act::animate(Utils::createAnimation(prefix))));
    return sprite;
}
