/*
 * Runs a thrown ball from its flight to its end. `init` notes the boss on the field, `rise` flies
 * to the target, and `Clickable` then opens the ball to touches and starts its time limit. A tap
 * leads to `destroy` and the time limit to `attack`; whichever comes first sets `ended_`, so a
 * ball pops or strikes but never does both. The hum is held by its handle and stopped at each end,
 * including leaving the scene.
 */
#include "battle/ClickBall.h"

#include "battle/BattleScene.h"
#include "battle/common/Feedback.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/Foe.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"

namespace {

constexpr float kSpeed = 500;
constexpr int kCrosshairZOrder = 10;
constexpr int kCrosshairTag = 22;

enum Sound { kHum = 1, kPop = 2, kStrike = 3 };

}  // namespace

ClickBall* ClickBall::create(Sprite* image, int damage, int damageType, float timeLimit, Point target) {
    return make<ClickBall>(image, damage, damageType, timeLimit, target);
}

bool ClickBall::init(Sprite* image, int damage, int damageType, float timeLimit, Point target) {
    image_ = image;
    damage_ = damage;
    damageType_ = damageType;
    timeLimit_ = timeLimit;
    target_ = target;
    // `thrown_` remembers that there was a boss, because the weak pointer alone cannot tell a boss
    // that is gone from one that never was.
    if (BattleScene* battle = BattleScene::getInstance(); battle && battle->getEnemy()) {
        thrower_ = battle->getEnemy()->getBoss();
        thrown_ = thrower_ != nullptr;
    }
    prepare();
    return true;
}

void ClickBall::prepare() {
    if (!image_) return;
    setContentSize(image_->getContentSize());
    ui::addCentred(this, image_.get());
}

void ClickBall::rise() {
    // The speed is constant, so the time follows the distance: 250 units take half a second.
    runAction(act::sequence(act::moveTo(getPosition().distance(target_) / kSpeed, target_),
                            act::call(this, &ClickBall::Clickable)));
}

void ClickBall::Clickable() {
    // Stops a hum from an earlier call first, since its handle is about to be overwritten.
    stopHumming();
    hum_ = AudioUtils::playBossSuanNiSkillEffect(kHum);
    listenToTouches({.began = [this](Touch* touch) { return onTouchBegan(touch); }});
    ui::addCentred(this, feedback::looping(Utils::createAnimation("eb_crosshair")), kCrosshairZOrder, kCrosshairTag);
    runAction(act::after(timeLimit_, {this, &ClickBall::attack}));
}

bool ClickBall::onTouchBegan(Touch* touch) {
    // An ended ball, or a touch beside it, leaves the touch unclaimed.
    if (ended_ || !containsWorldPoint(touch->getLocation())) return false;
    destroy();
    return true;
}

void ClickBall::destroy() {
    if (end(kPop)) vanish();
}

void ClickBall::attack() {
    // The ball falls with the boss that threw it: it would strike the hero of a battle already won, or, during the
    // boss's death, bring the hero down in it.
    if (!throwerStands()) {
        // Ends the ball as `end` does, but without a sound.
        stopHumming();
        removeAllListeners();
        if (!std::exchange(ended_, true)) vanish();
        return;
    }
    // A tapped ball takes 0.3 seconds to vanish, and its timer may run out meanwhile; `ended_` is
    // then already set and the hero is spared.
    if (!end(kStrike)) return;
    removeChildByTag(kCrosshairTag);
    BattleScene::getInstance()->SpecialDamage(damage_, damageType_, this);
}

// A ball made without a boss on the field strikes regardless. Otherwise the boss must still exist
// and be alive.
bool ClickBall::throwerStands() const {
    const RefPtr<Foe> thrower = thrower_.lock();
    return !thrown_ || (thrower && thrower->isAlive());
}

// The battle is looked up only when the fade is over, and may be gone by then.
void ClickBall::vanish() {
    runAction(act::sequence(act::scaleTo(0.2f, 0.1f), act::fadeOut(0.1f), act::call([this] {
                                if (BattleScene* battle = BattleScene::getInstance()) battle->clearEffectNode(this);
                            })));
}

// Returns whether this is what ends the ball.
bool ClickBall::end(int sound) {
    stopHumming();
    AudioUtils::playBossSuanNiSkillEffect(sound);
    removeAllListeners();
    // The exchange returns the old value, so only the first call gives true.
    return !std::exchange(ended_, true);
}

void ClickBall::stopHumming() {
    // The handle is cleared as it is used, which makes repeated calls harmless.
    if (hum_ != AudioUtils::kNoEffect) AudioUtils::stopEffect(std::exchange(hum_, AudioUtils::kNoEffect));
}

// The hum loops, and would follow the player out of the battle.
void ClickBall::onExit() {
    Sprite::onExit();
    stopHumming();
}
