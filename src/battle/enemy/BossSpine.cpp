#include "battle/enemy/BossSpine.h"

#include "core/TextureUtils.h"
#include "engine/skeleton/Skeleton.h"
#include "ui/Build.h"

namespace {

/// A ball is thrown on a track of its own, over the cast that goes on.
constexpr int kThrowTrack = 2;

}  // namespace

BossSpine* BossSpine::create(int configId) {
    if (!hasModelFile(configId, "soldier%d.atlas")) return nullptr;
    auto* boss = construct<BossSpine>();
    boss->applyConfig(configId);
    ui::add(boss, TextureUtils::getSprite("eb_boss_shadow.png"), {23, -22}, anchor::kBottom, -1, kShadowTag);
    return boss;
}

Sprite* BossSpine::createSprite() {
    prepareArt();
    SkeletalFigure* figure = SkeletalFigure::create(this, formatText("soldier%d", mid_), star_);
    figure->logsEvents = true;
    figure->onHit = {this, &BossSpine::onMoveHit};
    figure->onComplete = {this, &BossSpine::onMoveComplete};
    figure->onEnd = {this, &BossSpine::onMoveEnd};
    return figure;
}

SkeletalFigure* BossSpine::figure() const {
    return static_cast<SkeletalFigure*>(sprite_.get());
}

Node* BossSpine::getFigure() const {
    return figure()->getSkeleton();
}

void BossSpine::onMoveHit(Move move) {
    if (move == Move::kAttack && (alive_ || strikesOnce_)) strike();
    if (move == Move::kSkill) releaseSkill();
}

void BossSpine::onMoveComplete(Move move) {
    if (strikesOnce_) {
        if (move == Move::kAttack) figure()->play(Move::kDie);
        if (move == Move::kDie) leaveEffectLayer();
        return;
    }
    if (move == Move::kAttack) stop();
    if (move == Move::kSkill) stopSkill();
    if (move == Move::kDie) Die();
}

// A move that another one replaces before it completes would leave its loop holding the boss for good, so the loop is
// cancelled there and comes back after its pause.
void BossSpine::onMoveEnd(Move move) {
    if (!alive_ || !busy_) return;
    if (move == Move::kAttack && !skillHolds_) stop();
    if (move == Move::kSkill && skillHolds_) stopSkill();
}

void BossSpine::makeAttack() {
    strikesOnce_ = true;
    playAttack();
}

void BossSpine::throwBall() {
    figure()->play(Move::kSkill, kThrowTrack);
    runSkillEffect();
}

void BossSpine::setHarmEffect(int kind, int seconds, int value) {
    if (poison(kind, seconds, value)) revertAfter(seconds);
}

void BossSpine::playIdle() {
    figure()->play(Move::kBreath);
}

// The strike and the skill start from rest, not from the cast.
void BossSpine::playAttack() {
    figure()->play(Move::kBreath);
    figure()->play(Move::kAttack);
}

void BossSpine::playSkill() {
    figure()->play(Move::kBreath);
    figure()->play(Move::kSkill);
}

void BossSpine::stop() {
    Boss::stop();
    // Once the flash is gone the breath starts over.
    if (sprite_) playIdle();
}

void BossSpine::stopCastAnim() {
    if (sprite_) playIdle();
    removeFlash();
}

// The skeleton keeps its tint until the poison's end reverts it.
void BossSpine::liftPoisonTint() {
    TextureUtils::disableGrayscale(sprite_);
}

void BossSpine::runCastAnim() {
    figure()->play(Move::kCast);
    showCastFlash();
}

void BossSpine::playDeath() {
    sprite_->setPosition(sprite_->getPosition() + kDeathShift);
    figure()->play(Move::kBreath);
    figure()->play(Move::kDie);
}

void BossSpine::pause() {
    Boss::pause();
    figure()->setMoving(false);
}

void BossSpine::resume() {
    Boss::resume();
    figure()->setMoving(true);
}
