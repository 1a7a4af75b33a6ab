/*
 * Builds the logo as one sprite with a lightning sprite as its child, which repeats its flash by
 * itself through an endless action.
 */
#include "app/login/Logo.h"

#include "core/TextureUtils.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

constexpr const char* kLogo = "ul_logo.png";

}  // namespace

void preloadLogo() {
    TextureCache::getInstance()->preload(kLogo);
}

Sprite* createLogo() {
    // The sheet has to be there first, because the animation is made from its frames.
    SpriteFrameCache::getInstance()->addSheet("anim_logo_lightning.plist");
    Sprite* logo = TextureUtils::getSprite(kLogo);
    Animation* lightning = Utils::createAnimation("anim_logo_lightning", 0.1f);
    if (lightning) lightning->setRestoreOriginalFrame(true);
    Sprite* flash = createRecurringFlash(lightning, 0.05f);
    flash->setContentSize(logo->getContentSize());
    logo->addChild(flash);
    return logo;
}

Sprite* createRecurringFlash(Animation* animation, float fadeSeconds) {
    Sprite* flash = Sprite::create();
    flash->setAnchorPoint(anchor::kBottomLeft);
    // One round takes twice `fadeSeconds`, the animation and a rest of 2 seconds; with 0.05 that
    // is 2.1 seconds plus the animation.
    flash->runAction(act::repeatForever(
        act::sequence(act::fadeIn(fadeSeconds), act::animate(animation), act::fadeOut(fadeSeconds), act::delay(2))));
    return flash;
}
