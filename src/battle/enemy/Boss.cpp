/*
 * Runs a boss: a demon whose attack loop is joined by a second loop for its skill. When a skill's
 * cast ends, the skill animation plays, and only after it is the skill handed to the battle scene.
 * A boss with the absolute defence also keeps up a barrier during the cast and throws a ball each
 * second. Death can come between any two of these steps, so the later ones check `alive_` or the
 * sprite again. Tutorial steps are reported along the way, and some of them pause the boss or
 * limit its losses.
 */
#include "battle/enemy/Boss.h"

#include "battle/BattleScene.h"
#include "battle/enemy/BossSkill.h"
#include "battle/enemy/BossSpine.h"
#include "battle/enemy/FoeEffects.h"
#include "core/AudioUtils.h"
#include "core/Configs.h"
#include "core/Events.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "tutorial/Guide.h"
#include "ui/Build.h"

using guide::Phase;

namespace {

// The barrier is not kept in a field; stopAbsoluteDef finds it again by this tag.
constexpr int kAbsoluteDefenceTag = 3567;
constexpr Point kAuraPosition{23, -22};
constexpr Point kCastBarPosition{-33, 102};

// The ticks at which the tutorial stops to explain the two bars.
constexpr int kExplainedCastTick = 10;
constexpr int kExplainedSkillTick = 50;

// The shine leads on to the blast by itself.
enum UltraStage : int { kUltraPose, kUltraShine, kUltraBlast };

void reportStep(int step) {
    guide::playStep(step);
}

}  // namespace

Boss* Boss::create(int configId) {
    return BossSpine::create(configId);
}

void Boss::applyConfig(int configId) {
    Demon::applyConfig(configId);
    if (sprite_) sprite_->setPositionY(3);
    rememberRestingLook();
    readSkillValues(BossSkill::findDetail(configId, type_));
}

void Boss::prepareArt() {
    mid_ = configs()->getMidExists(type_, star_, Configs::kArtBoss);
    loadSheet(formatText("boss%d.plist", mid_));
    castBar_.buildLarge("eb_boss_cast_aura", kAuraPosition, anchor::kBottom, "eb_boss_castbar.png", kCastBarPosition);
    skillBar_.buildLarge("eb_boss_skill_cast_aura", kAuraPosition, anchor::kBottom, "eb_boss_skill_castbar.png",
                         kCastBarPosition);
    healthBar_.buildLarge({-59, 111});
}

Sprite* Boss::createSprite() {
    // The sheet has to be loaded and `mid_` chosen first, since the frames looked up below depend
    // on them.
    prepareArt();
    // Null when the boss has no skill frames; playSkill then uses a duration of 0.
    skillAction_ = foe_effects::exists(frameName("s")) ? foe_effects::animate(frameName("s")) : nullptr;
    // The shared death animation is preferred, and the boss's own frames are used only when it is
    // not loaded.
    const std::string dying = foe_effects::exists("soldier_general_d") ? "soldier_general_d" : frameName("b");
    vanishAction_ = act::sequence(foe_effects::animate(dying), act::blink(0.5f, 3));
    return createAnimatedSprite({.degrees = 3, .swell = 0.01f});
}

void Boss::Alive() {
    if (!wake()) return;
    const bool firstBattle = guide::inPhase(Phase::kFirstBattle);
    // In the first battle of the tutorial the skill loop is not started from here.
    if (!firstBattle && hasSkillAnimation()) scheduleSkill(skillCooldownSeconds_);
    dispatch(events::kBossAppear);

    if (firstBattle && guide::phaseStep() == guide::firstBattle::kFreePlay) {
        pause();
        guide::setPhaseTarget(this);
        reportStep(guide::firstBattle::kBossAlive);
    }
}

// The attack loop

void Boss::cast() {
    // Unlike a demon, a boss shares its time with its skill, and starts a cast even while paused.
    Foe::cast();  // NOLINT(bugprone-parent-virtual-call): a boss skips the demon's own cast on purpose
}

void Boss::onCastTick(int tick) {
    if (tick == kExplainedCastTick && guide::inPhase(Phase::kFirstBattle) &&
        guide::phaseStep() == guide::firstBattle::kBossFights) {
        // Paused before the step is reported, so that the boss stands still while its cast is
        // explained.
        pause();
        reportStep(guide::firstBattle::kBossCasting);
    }
}

void Boss::attack() {
    if (alive_) AudioUtils::playBossAttackEffect(type_);
    Demon::attack();
}

void Boss::stop() {
    Demon::stop();
    removeFlash();
}

void Boss::stopCastAnim() {
    // Stopped by tag, so that other actions on the sprite go on.
    if (sprite_) sprite_->stopActionByTag(kCastActionTag);
    removeFlash();
}

void Boss::playIdle() {
    sprite_->stopAction(skillAction_);
    Demon::playIdle();
}

void Boss::runCastAnim() {
    Demon::runCastAnim();
    showCastFlash();
}

// The skill loop

bool Boss::castsAbsoluteDefence() const {
    const Dictionary* row = configs()->getBossSkillDetailConfig(configId_);
    // A boss without a row in the table simply does not have this defence.
    return row && row->integer("skilltype") == kAbsoluteDefenceSkill;
}

void Boss::onSkillCastBegan() {
    if (castsAbsoluteDefence()) runAbsoluteDef();
}

void Boss::onSkillCastTick(int tick) {
    // Balls fall on the ticks that begin a second of the cast, so a longer cast throws more of
    // them.
    if (foe_rules::beginsSecond(tick, skillCastSeconds_) && castsAbsoluteDefence()) throwBall();
    if (tick == kExplainedSkillTick && guide::inPhase(Phase::kThirdStage) &&
        guide::phaseStep() == guide::thirdStage::kBattleGoesOn) {
        reportStep(guide::thirdStage::kBossSkillHalf);
    }
}

void Boss::skill() {
    // The bar goes even when the boss has died during the cast; everything after it needs a living
    // boss with a sprite.
    skillBar_.hide();
    if (!alive_ || !sprite_) return;
    stopAbsoluteDef();
    removeFlash();
    playSkill();
    runSkillEffect();
}

void Boss::playSkill() {
    sprite_->stopActionByTag(kCastActionTag);
    // The release follows the animation in one sequence, so stopping that sequence early also
    // keeps the skill from being released.
    sprite_->runAction(act::sequence(skillAction_.get(), act::call(this, &Boss::releaseSkill)));
    scheduleOnce(&Boss::stopSkill, skillAction_ ? skillAction_->getDuration() : 0);
}

void Boss::stopSkill() {
    // Going back to rest would cut the death animation short.
    if (!alive_ || !sprite_) return;
    Foe::stopSkill();
    playIdle();
    removeFlash();
}

void Boss::throwBall() {
    if (!sprite_) return;
    sprite_->stopAction(castAction_);
    sprite_->runAction(act::sequence(skillAction_.get(), act::call([this] {
                                         releaseSkill();
                                         // If the cast ended during the throw, the bar is hidden
                                         // and the sprite belongs to the skill's own animation, so
                                         // the cast motion is not started again.
                                         if (skillBar_.isShown()) sprite_->runAction(castAction_);
                                     })));
    runSkillEffect();
}

// What a dead boss was about to throw or release falls with it.
void Boss::releaseSkill() {
    if (alive_) handOverSkill();
}

void Boss::handOverSkill() {
    BattleScene::getInstance()->handleBossSkill(this);
}

BossSkill* Boss::getSkill() {
    // Made anew at each call, with the attack and the position that the boss has at that moment.
    return BossSkill::create(configId_, mid_, getAttack(), attackType_, getPosition());
}

void Boss::runAbsoluteDef() {
    // The flag is set even when there are no barrier frames: the defence does not depend on the
    // picture.
    absoluteDefence_ = true;
    const std::string barrier = effectName("s_def");
    if (foe_effects::exists(barrier)) showOnFigure(foe_effects::looping(barrier), kAbsoluteDefenceTag);
}

void Boss::stopAbsoluteDef() {
    absoluteDefence_ = false;
    if (Node* host = getFlashHost()) host->removeChildByTag(kAbsoluteDefenceTag);
}

// Hits

void Boss::kill(int /*cause*/) {
    shrugOffKill();
}

void Boss::hitedAnim(int kind) {
    showImpact(kind, "eb_demon_attacked_effect", 20);
}

// In the tutorial the boss must last until everything about it has been explained.
void Boss::loseHitPoints(float loss) {
    Demon::loseHitPoints(loss);
    // Undoes a whole loss rather than topping up to the limit, so a blow that would cross the
    // limit has no effect on the hit points.
    const auto giveBack = [this, loss] { curHp_ = static_cast<int>(static_cast<float>(curHp_) + loss); };

    // With 1000 full hit points, a loss of 50 at 810 would leave 760, which is under 800, so the
    // boss is back at 810.
    if (guide::inPhase(Phase::kThirdStage) && guide::phaseStep() <= guide::thirdStage::kBattleGoesOn &&
        curHp_ < hp_ * 4 / 5) {
        giveBack();
    }
    if (!guide::inPhase(Phase::kFirstBattle)) return;
    if (const int step = guide::phaseStep(); step <= guide::firstBattle::kBossHalfHealth) {
        // Up to the step about the cast the boss keeps at least half: with 1000 full, a loss of 50
        // at 520 is given back. After that it keeps at least 1, until the half-health step is
        // past.
        const int floor = step <= guide::firstBattle::kBossCasting ? hp_ / 2 : 1;
        while (curHp_ < floor) giveBack();
    }
    // The floor above keeps this from being reached before the step about the cast is over, which
    // holds the tutorial's steps in order.
    if (curHp_ < hp_ / 2) reportStep(guide::firstBattle::kBossHalfHealth);
}

void Boss::playGuideUltra(int stage) {
    if (!sprite_) return;
    if (stage == kUltraPose) {
        if (auto* pose = SpriteFrameCache::getInstance()->getFrame(frameName("ultra.png"))) sprite_->setFrame(pose);
    } else if (stage == kUltraShine) {
        Sprite* shine =
            ui::add(sprite_, TextureUtils::getSprite(frameName("ultra_shine.png")), {}, anchor::kBottomLeft, 4);
        shine->setOpacity(0);
        // The blast follows 2.1 seconds later, called from the shine's own action; if the shine is
        // removed earlier, the blast does not come.
        shine->runAction(
            act::sequence(act::delay(0.1f), act::fadeIn(2), act::call([this] { playGuideUltra(kUltraBlast); })));
        BattleScene::getInstance()->shaking(38);
    } else if (stage == kUltraBlast) {
        reportStep(guide::cutIn::kBlast);
        Sprite* blast = ui::add(sprite_, Sprite::create(), {}, anchor::kBottomLeft, 5);
        blast->runAction(foe_effects::animate(frameName("ultra_e"), 0.5f));
        // The timer runs on the blast beside its animation, so the closing step depends on the
        // blast staying in place for that second.
        blast->runAction(act::after(1, [] { reportStep(guide::cutIn::kBlastOver); }));
    }
}
