/*
 * Runs a demon's loop of charging and striking, and draws it with frame animations. Alive arms the
 * first cast; cast charges, attack plays the animation, and timers set there lead to strike, which
 * passes the hit to the scene, and to stop, which goes back to rest and arms the next cast. A
 * subclass that replaces playAttack must bring about strike and stop itself, or the loop ends
 * there. prepareArt has to run before a figure is built, because it chooses the model that the
 * frame names use.
 */
#include "battle/enemy/Demon.h"

#include "battle/BattleScene.h"
#include "battle/enemy/DemonSpine.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/FoeEffects.h"
#include "core/Configs.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Dictionary.h"
#include "tutorial/Guide.h"

namespace {

constexpr int kBreathActionTag = 186;
// About 115 days in seconds, so a timer set to it does not go off during a battle.
constexpr float kNever = 9999999;
/// A cast that finds the demon paused looks again after this long.
constexpr float kPausedRetrySeconds = 0.2f;
constexpr float kFlashScale = 2;
constexpr float kFlashFadeSeconds = 0.01f;

}  // namespace

Demon* Demon::create(int configId) {
    return DemonSpine::create(configId);
}

Demon* Demon::createFakeDemon(bool blocked) {
    auto* placeholder = construct<Demon>();
    placeholder->becomePlaceholder(blocked);
    return placeholder;
}

void Demon::applyConfig(int configId) {
    const Dictionary* row = configs()->getDemonConfig(configId);
    if (!row) return;
    configId_ = configId;
    star_ = row->integer("star");
    setType(row->integer("mid"));
    readCombatValues(*row);
    readEvasionValues(*row);
    // In the first battle ordinary demons stand without casting. This comes after the reads so
    // that no value of theirs can replace it.
    if (!boss_ && guide::inPhase(guide::Phase::kFirstBattle)) castInterval_ = firstCastDelay_ = kNever;
}

bool Demon::hasModelFile(int configId, const char* pattern) {
    const Dictionary* row = configs()->getDemonConfig(configId);
    return row && Utils::isFileExist(formatText(pattern, row->integer("mid")));
}

void Demon::loadSheet(const std::string& file) {
    if (Utils::isFileExist(file)) SpriteFrameCache::getInstance()->addSheet(file);
}

std::string Demon::frameName(const char* suffix) const {
    return formatText("soldier%d_l%d_f_%s", mid_, getStarGroup(), suffix);
}

// Built on type_, where frameName uses mid_. If type 12 borrows the art of 10, its attack frames
// in star group 1 are "soldier10_l1_f_a", while its flash is looked up as "soldier12_l1_f_se", and
// a missing one shows nothing.
std::string Demon::effectName(const char* suffix) const {
    return formatText("soldier%d_l%d_f_%s", type_, getStarGroup(), suffix);
}

void Demon::prepareArt() {
    mid_ = configs()->getMidExists(type_, star_, Configs::kArtFront);
    if (drawsFrames()) loadSheet(formatText("soldier%d_l%d.plist", mid_, getStarGroup()));
    vanishAction_ = foe_effects::animate("eb_vanish");
    castBar_.buildSmall("eb_cast_aura", "eb_castbar.jpg");
    healthBar_.buildSmall();
}

Sprite* Demon::createSprite() {
    prepareArt();
    return createAnimatedSprite({.degrees = 10, .swell = 0.02f});
}

Sprite* Demon::createAnimatedSprite(Sway sway) {
    Action* stand = foe_effects::animate(frameName("b"));
    walkAction_ =
        act::repeatForever(act::sequence(stand, act::rotateTo(0.1f, sway.degrees), act::rotateTo(0.1f, -sway.degrees)));
    breathAction_ = act::repeatForever(act::sequence(stand, act::scaleTo(0.08f, 1, 1 - sway.swell),
                                                     act::scaleTo(0.08f, 1, 1 + sway.swell), act::delay(0.1f)));
    breathAction_->setTag(kBreathActionTag);
    attackAction_ = foe_effects::animate(frameName("a"));

    // A model without "c" frames charges with its breathing ones. With neither, castAction_ stays
    // null, and runCastAnim must not be called.
    const std::string casting = frameName(foe_effects::exists(frameName("c")) ? "c" : "b");
    castAction_.reset();
    if (foe_effects::exists(casting)) {
        castAction_ = act::repeatForever(foe_effects::animate(casting))->setTag(kCastActionTag);
    }

    Sprite* sprite = Sprite::create();
    sprite->runAction(walkAction_);
    return sprite;
}

void Demon::moveTo(float seconds, Point position) {
    runAction(act::sequence(act::moveTo(seconds, position), act::call([this] { Alive(); })));
}

bool Demon::wake() {
    if (type_ == kEmptyType) return false;
    alive_ = true;
    busy_ = false;
    if (!sprite_) return false;
    playIdle();
    scheduleCast(firstCastDelay_);
    // Comes last, once playIdle has put the figure at rest.
    rememberRestingLook();
    return true;
}

void Demon::Alive() {
    if (!wake()) return;
    // The reinforcements of the first battle have landed.
    if (guide::inPhase(guide::Phase::kFirstBattle) && guide::phaseStep() > guide::firstBattle::kHeroHit) {
        guide::playStep(guide::firstBattle::kDemonsAlive);
    }
    if (guide::inFeatureGuide(guide::FeatureGuide::kFriends) &&
        guide::featureStep() < guide::friendsGuide::kSkillButtonShown) {
        pause();
    }
}

void Demon::Die() {
    Foe::Die();
    BattleScene::getInstance()->onDemonDie(this);
}

void Demon::pause() {
    Foe::pause();
    pauseNode();
}

void Demon::resume() {
    Foe::resume();
    resumeNode();
}

void Demon::cast() {
    if (!alive_ || !sprite_) return;
    if (paused_ && hasCastAnimation()) return scheduleCast(getPausedRetrySeconds());
    chargeAttack();
}

float Demon::getPausedRetrySeconds() const {
    return kPausedRetrySeconds;
}

void Demon::attack() {
    // Hidden before the check, so that the bar goes even if the demon died or lost its figure
    // while charging.
    castBar_.hide();
    if (!alive_ || !sprite_) return;
    removeFlash();
    playAttack();
    runSEffect();
}

void Demon::strike() {
    handOverStrike();
    removeOnceBuff();
}

void Demon::handOverStrike() {
    BattleScene::getInstance()->handleDemonAttack(this);
}

// The flash of the attack plays to its end, even past the attack's own.
void Demon::stop() {
    busy_ = false;
    if (!sprite_) return;
    playIdle();
    // The interval counts from the end of the attack, so from one strike to the next pass the
    // interval, the charge and the attack.
    scheduleCast(castInterval_);
}

void Demon::makeAttack() {
    if (!sprite_ || !attackAction_) return;
    // createAnimatedSprite leaves the figure walking, and without wake nothing has stopped it or
    // set it upright.
    sprite_->stopAction(walkAction_);
    sprite_->setRotation(0);
    Action* striking = act::after(getStrikeDelay(), {this, &Demon::strike});
    sprite_->runAction(act::sequence(act::spawn(attackAction_.get(), striking), vanishAction_.get(),
                                     act::call(this, &Demon::leaveEffectLayer)));
}

void Demon::leaveEffectLayer() {
    BattleScene::getInstance()->clearEffectNode(this);
}

float Demon::getStrikeDelay() const {
    const bool throwsProjectile = foe_effects::exists(frameName("e"));
    // An attack of 0.8 seconds strikes at 0.4, or at 0.8 when the model has "e" frames.
    return attackAction_->getDuration() / (throwsProjectile ? 1 : 2);
}

void Demon::playIdle() {
    for (Action* action : {walkAction_.get(), castAction_.get(), attackAction_.get()}) sprite_->stopAction(action);
    sprite_->setRotation(0);
    sprite_->runAction(breathAction_);
}

void Demon::runCastAnim() {
    sprite_->stopActionByTag(kBreathActionTag);
    sprite_->runAction(castAction_);
}

void Demon::playAttack() {
    sprite_->stopActionByTag(kCastActionTag);
    sprite_->runAction(attackAction_);
    // The two timers are separate actions, and playIdle stops neither. With "e" frames both run
    // out together, and the strike still lands though stop has started the idle look.
    sprite_->runAction(act::after(attackAction_->getDuration(), {this, &Demon::stop}));
    sprite_->runAction(act::after(getStrikeDelay(), {this, &Demon::strike}));
}

void Demon::playDeath() {
    sprite_->setPosition(sprite_->getPosition() + kDeathShift);
    // Die waits for the vanishing to end, so the scene hears of the death only then.
    sprite_->runAction(act::sequence(vanishAction_.get(), act::call(this, &Demon::Die)));
}

void Demon::holdStill() {
    Foe::holdStill();
    // Drops the cast armed by wake or stop, which would otherwise go off while the demon is held.
    unschedule(&Foe::cast);
}

void Demon::showOnFigure(Sprite* effect, int tag) {
    Node* host = getFlashHost();
    if (!host) return;
    Point middle{23.5f, 6};
    if (host == sprite_) {
        // The first breathing frame fixes the middle, whatever frame is on display: 60 by 80 gives
        // {30, 40}. If it is not loaded, the sprite's current size serves.
        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(effectName("b0.png"));
        middle = (frame ? frame->getSize() : sprite_->getContentSize()).center();
    }
    foe_effects::replaceChild(host, effect, middle, kFlashZOrder, tag);
}

void Demon::runSEffect() {
    // showFlash leaves at once for a model without "se", so an old flash has to be removed here.
    removeFlash();
    showFlash("se");
}

void Demon::showFlash(const char* suffix) {
    if (!foe_effects::exists(effectName(suffix))) return;
    Sprite* flash = Sprite::create();
    flash->runAction(
        act::sequence(foe_effects::animate(effectName(suffix)), act::fadeOut(kFlashFadeSeconds), act::removeSelf()));
    flash->setScale(kFlashScale);
    showOnFigure(flash, kFlashTag);
}

void Demon::showCastFlash() {
    if (!foe_effects::exists(effectName("c_se"))) return;
    Sprite* flash = foe_effects::looping(effectName("c_se"));
    flash->setScale(kFlashScale);
    showOnFigure(flash, kFlashTag);
}

void Demon::showDamage(int amount, int style) {
    BattleScene::getInstance()->dropDemonHp(getPosition() + Enemy::kOrigin, amount, style);
}

void Demon::showHealing(int amount) {
    BattleScene::getInstance()->healDemonHp(getPosition() + Enemy::kOrigin, amount);
}
