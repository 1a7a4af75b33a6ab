/*
 * Draws a demon with a skeleton in place of frame animations. The skeleton's own events drive the
 * loop: a hit during the attack strikes, and the attack's completion calls stop, which arms the
 * next cast. Holding and pausing each still the skeleton, and it moves again once neither applies.
 */
#include "battle/enemy/DemonSpine.h"

#include "battle/enemy/SkeletalFigure.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/Build.h"

using Move = SkeletalFigure::Move;

namespace {

/// How far a heavy slash shows above the other impacts: twice as far as on a frame demon.
constexpr float kHeavySlashLift = 20;

}  // namespace

DemonSpine* DemonSpine::create(int configId) {
    if (!hasModelFile(configId, "soldier%d_f.atlas")) return nullptr;
    auto* demon = construct<DemonSpine>();
    demon->applyConfig(configId);
    ui::add(demon, TextureUtils::getSprite("eb_shadow.png"), {8, -2}, anchor::kBottomLeft, 0, kShadowTag);
    return demon;
}

Sprite* DemonSpine::createSprite() {
    prepareArt();
    SkeletalFigure* figure = SkeletalFigure::create(this, formatText("soldier%d_f", mid_), star_);
    figure->onHit = {this, &DemonSpine::onMoveHit};
    figure->onComplete = {this, &DemonSpine::onMoveComplete};
    return figure;
}

SkeletalFigure* DemonSpine::figure() const {
    // Holds only while sprite_ is what createSprite built.
    return static_cast<SkeletalFigure*>(sprite_.get());
}

Node* DemonSpine::getFigure() const {
    return figure()->getSkeleton();
}

void DemonSpine::onMoveHit(Move move) {
    if (move == Move::kAttack) strike();
}

void DemonSpine::onMoveComplete(Move move) {
    if (move != Move::kAttack) return;
    if (!strikesOnce_) return stop();
    // The skeleton goes first, so that the vanishing frames play on the sprite without it.
    figure()->removeSkeleton();
    sprite_->runAction(act::sequence(vanishAction_.get(), act::call([this] { leaveEffectLayer(); })));
}

void DemonSpine::makeAttack() {
    // Turns the attack's completion from stop into vanishing, so it has to be set before the
    // attack ends.
    strikesOnce_ = true;
    figure()->play(Move::kAttack);
}

void DemonSpine::stop() {
    Demon::stop();
    // The base lets the flash play out; here it ends with the attack.
    removeFlash();
}

void DemonSpine::kill(int /*cause*/) {
    shrugOffKill();
}

void DemonSpine::hitedAnim(int kind) {
    showImpact(kind, "eb_demon_attacked_effect", kHeavySlashLift);
}

void DemonSpine::playIdle() {
    figure()->play(Move::kBreath);
}

// The attack starts from rest.
void DemonSpine::playAttack() {
    figure()->play(Move::kBreath);
    figure()->play(Move::kAttack);
}

void DemonSpine::stopCastAnim() {
    playIdle();
    removeFlash();
}

void DemonSpine::runCastAnim() {
    figure()->play(Move::kCast);
    showCastFlash();
}

void DemonSpine::playDeath() {
    unpoison();
    figure()->removeSkeleton();
    Demon::playDeath();
}

void DemonSpine::petrifact() {
    figure()->recoil();
    removeFlash();
    Demon::petrifact();
}

void DemonSpine::holdStill() {
    Demon::holdStill();
    held_ = true;
    figure()->setMoving(false);
}

void DemonSpine::revert() {
    Demon::revert();
    held_ = false;
    // A revert during a pause leaves the skeleton still until resume.
    figure()->setMoving(!isNodePaused());
}

void DemonSpine::pause() {
    Demon::pause();
    figure()->setMoving(false);
}

void DemonSpine::resume() {
    Demon::resume();
    // A demon still held when the pause ends stays still; revert is what clears held_ and sets it
    // moving again.
    figure()->setMoving(!held_);
}
