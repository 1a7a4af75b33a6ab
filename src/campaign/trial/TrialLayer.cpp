/*
 * Draws the trial portal as three stacked sprites, with a turning ring at the back, the portal
 * picture over it and the animated door in front.
 */
#include "campaign/trial/TrialLayer.h"

#include "core/Utils.h"
#include "model/Looks.h"
#include "ui/Ui.h"

namespace {
constexpr Point kDoorPosition{160, 210};
}

TrialLayer* TrialLayer::create() {
    return make<TrialLayer>();
}

bool TrialLayer::init() {
    looks::loadSheet("anim_trial_door.plist");
    ring_ = ui::add(this, ui::scaled(ui::sprite("ud_trial_door_rotate.png"), 2), kDoorPosition, 0);
    ui::add(this, ui::sprite("ui_trial_portal.png"), {160, 230}, 1);
    door_ = ui::add(this, ui::scaled(Sprite::create(), 2), kDoorPosition, 2);
    return true;
}

void TrialLayer::onEnter() {
    Layer::onEnter();
    // Both sprites drop their old actions first, since entering again would otherwise add a second
    // endless one and double the ring's speed of 60 degrees a second.
    door_->stopAllActions();
    door_->runAction(act::repeatForever(act::animate(Utils::createAnimation("ud_trial_door_anim", 0.1f))));
    ring_->stopAllActions();
    ring_->runAction(act::repeatForever(act::rotateBy(1, 60)));
}
