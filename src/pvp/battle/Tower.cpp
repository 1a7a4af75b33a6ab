/*
 * Gives a building of the base its figure, its timers and its blows. `applyConfig` reads the
 * values, `Alive` starts the timers, and from then on `attack` and `stop` follow each other, each
 * `stop` scheduling the next charge. A gem tower runs `skill` and `stopSkill` beside this on a
 * timer of its own. The tower deals no damage itself: at a set moment of each animation it calls
 * `PvPBattleScene`, which works out the effect on the hero. Art that may be absent is looked up by
 * name first, with a fallback or no effect.
 */
#include "pvp/battle/Tower.h"

#include <algorithm>

#include "battle/enemy/FoeEffects.h"
#include "core/AudioUtils.h"
#include "core/Configs.h"
#include "core/Format.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Dictionary.h"
#include "pvp/battle/PvPBattleScene.h"
#include "pvp/battle/TowerSkill.h"
#include "ui/Build.h"

namespace {

constexpr Point kGroundPosition{23.5f, 12.5f};
constexpr int kGroundTag = 1;
constexpr Point kGemPosition{23.5f, 6};
constexpr int kGemZOrder = 3;
constexpr Point kImpactPosition{25, 15};
constexpr int kImpactZOrder = 10;
constexpr float kFlashScale = 2;
/// A shot's flash is drawn at its own size, under the body's other effects.
constexpr float kShotFlashScale = 1;
constexpr int kShotFlashZOrder = 0;
/// The flashes of a shot and of a skill fade out at their end.
constexpr float kFlashFadeSeconds = 0.01f;
/// The skill's gem returns to rest a little after its animation.
constexpr float kSkillRestDelay = 0.02f;
/// The gems below this one have no skill of their own; the first one changes the tower's shots.
constexpr int kFirstSkillGem = 2;
// A tower with this gem has no skill timer; `handOverShot` turns its ordinary shots into the gem's
// effect instead.
constexpr int kShotGem = 1;

}  // namespace

Tower* Tower::create(int mid, int level, int gem) {
    auto* tower = construct<Tower>();
    // A bare tower returns before any lookup, since there is no configuration row for a kind below
    // 1.
    if (mid < 1) return tower;
    // Gem and kind are set before `applyConfig`, which uses both to find the row, the art and the
    // skill.
    tower->gem_ = gem;
    tower->type_ = mid;
    tower->applyConfig(level);
    ui::add(tower, ui::sprite("eb_ground.png"), kGroundPosition, anchor::kCenter, -1, kGroundTag);
    return tower;
}

Tower* Tower::createFakeTower(bool castleBody) {
    auto* placeholder = construct<Tower>();
    placeholder->becomePlaceholder(castleBody);
    return placeholder;
}

// Kind 3 with 2 stars and "_a" gives "tower3_l2_f_a", an animation; ".png" gives
// "tower3_l2_f.png", the still picture.
std::string Tower::artName(const char* suffix) const {
    return formatText("tower%d_l%d_f%s", type_, star_, suffix);
}

std::string Tower::gemArt(const char* suffix) const {
    return formatText("tower%d_gem%d_%s", kGemTower, gem_, suffix);
}

void Tower::applyConfig(int level) {
    const Dictionary* row = configs()->getTowerConfig(type_, level);
    level_ = level;
    // The stars are part of every art name, so they must be known before the figure is built.
    // Without a row they keep their former value, and the combat values are read from an empty
    // dictionary.
    if (row) star_ = row->integer("star");
    setType(type_);
    readCombatValues(row ? *row : *Dictionary::create());
    // A building never misses, dodges or resists a critical strike.
    hitRate_ = dodge_ = antiCrit_ = 0;
    if (type_ == kGemTower && gem_ >= kFirstSkillGem)
        readSkillValues(configs()->getTowerSkillDetailConfig(gem_, level));
    rememberRestingLook();
}

Sprite* Tower::createSprite() {
    attackAction_ = foe_effects::animate(artName("_a"));
    // The charging loop is preferred and the "_b" loop stands in for it. If neither exists
    // `castAction_` is null, which `runCastAnim` checks.
    const std::string idle = foe_effects::exists(artName("_c")) ? artName("_c") : artName("_b");
    castAction_ =
        foe_effects::exists(idle) ? act::repeatForever(foe_effects::animate(idle))->setTag(kIdleActionTag) : nullptr;
    ruinAction_ = foe_effects::animate(type_ == kGemTower ? "eb_gemtower_ruin" : "eb_tower_ruin");
    skillAction_ = foe_effects::animate(formatText("tower%d_l%d_f_s", type_, getStarGroup()));
    castBar_.buildSmall("eb_cast_aura", "eb_castbar.jpg");
    skillBar_.buildSmall("eb_skill_aura", "eb_skill_castbar.jpg");
    healthBar_.buildSmall();

    // The figure can be built again, so the old gem goes first; otherwise two would lie on top of
    // each other.
    if (gemNode_) gemNode_->removeFromParent();
    gemNode_ = nullptr;
    if (type_ == kGemTower) {
        gemNode_ = ui::add(this, Sprite::create(), kGemPosition, anchor::kCenter, kGemZOrder);
        setGemLoop("b");
    }
    return TextureUtils::getSprite(artName(".png"));
}

void Tower::setGemLoop(const char* suffix) {
    if (!gemNode_) return;
    gemNode_->stopAllActions();
    // A gem without a loop of that name keeps playing its resting loop "b".
    const std::string loop = foe_effects::exists(gemArt(suffix)) ? gemArt(suffix) : gemArt("b");
    gemNode_->runAction(act::repeatForever(foe_effects::animate(loop)));
}

Point Tower::figureMiddle() const {
    // The still picture's size is used because the body's current frame changes with its
    // animation; the body's own size serves only when the sheet lacks the picture.
    const SpriteFrame* frame = SpriteFrameCache::getInstance()->getFrame(artName(".png"));
    return (frame ? frame->getSize() : sprite_->getContentSize()).center();
}

void Tower::showFlash(const std::string& animation) {
    removeFlash();
    if (!sprite_ || !foe_effects::exists(animation)) return;
    Sprite* flash = foe_effects::looping(animation);
    flash->setScale(kFlashScale);
    foe_effects::replaceChild(sprite_, flash, figureMiddle(), kFlashZOrder, kFlashTag);
}

// Life

void Tower::Alive() {
    if (type_ == kEmptyType) return;
    alive_ = true;
    busy_ = false;
    if (!sprite_) return;
    sprite_->stopActionByTag(kIdleActionTag);
    sprite_->stopAction(attackAction_);
    // A delay of 0 still schedules the first shot, and only a negative one means none. The skill
    // differs: it needs a cooldown above 0.
    if (firstCastDelay_ >= 0) scheduleCast(firstCastDelay_);
    if (skillCooldownSeconds_ > 0) scheduleSkill(skillCooldownSeconds_);
    rememberRestingLook();
}

void Tower::playDeath() {
    // The timers go first, so that no new shot or skill begins while the ruin animation plays.
    // `Die` follows only when that has ended.
    unscheduleAll();
    sprite_->runAction(act::sequence(ruinAction_.get(), act::call(this, &Tower::Die)));
}

void Tower::Die() {
    if (gemNode_) gemNode_->removeFromParent();
    gemNode_ = nullptr;
    Foe::Die();
    pauseNode();
}

// The attack

void Tower::runCastAnim() {
    sprite_->stopActionByTag(kIdleActionTag);
    if (castAction_) sprite_->runAction(castAction_);
    showFlash(artName("_c_se"));
    setGemLoop("c");
}

void Tower::stopCastAnim() {
    if (sprite_) sprite_->stopActionByTag(kIdleActionTag);
    removeFlash();
    setGemLoop("b");
}

void Tower::attack() {
    castBar_.hide();
    // `after` may call this on a tower that has fallen meanwhile, or that has no body; only the
    // charge bar is hidden then.
    if (!alive_ || !sprite_) return;
    sprite_->stopActionByTag(kIdleActionTag);
    sprite_->runAction(attackAction_);
    runSEffect();
    AudioUtils::playTowerAttackEffect(type_);

    // A tower that throws something lets it fly for the whole attack.
    const float seconds = attackAction_->getDuration();
    const std::string launch = type_ == kGemTower ? gemArt("e") : artName("_e");
    // With an attack of 0.8 seconds, a tower with a launch animation hands its shot over at 0.8,
    // and one without at 0.4.
    const float flight = foe_effects::exists(launch) ? seconds : seconds / 2;
    sprite_->runAction(act::after(flight, [this] {
        // The shot goes out before the one-strike bonus is removed, because the battle reads the
        // attack value during this call. The other way round the bonus would be lost.
        handOverShot();
        removeOnceBuff();
    }));
    sprite_->runAction(act::after(seconds, [this] { stop(); }));
}

void Tower::handOverShot() {
    PvPBattleScene* scene = PvPBattleScene::getInstance();
    const bool launches = foe_effects::exists(type_ == kGemTower ? gemArt("e") : artName("_e"));
    // Gem 1 goes through the skill path, so its effect replaces the plain blow. It does so only if
    // the launch art exists; otherwise the tower strikes normally.
    if (launches && gem_ == kShotGem) {
        scene->handleTowerSkill(this);
    } else {
        scene->handleTowerAttack(this);
    }
}

void Tower::handOverSkill() {
    PvPBattleScene::getInstance()->handleTowerSkill(this);
}

void Tower::stop() {
    busy_ = false;
    if (!sprite_) return;
    sprite_->stopAction(attackAction_);
    stopCastAnim();
    // The interval counts from the end of the attack, not from its start. With an interval of 0 or
    // less the tower does not shoot again.
    if (castInterval_ > 0) scheduleCast(castInterval_);
}

void Tower::runSEffect() {
    playFlashOnce(artName("_se"), kShotFlashScale, kShotFlashZOrder);
}

void Tower::playFlashOnce(const std::string& animation, float scale, int z) {
    // The earlier flash is removed even if the new animation turns out not to exist, so the body
    // carries one flash at most.
    removeFlash();
    if (!sprite_ || !foe_effects::exists(animation)) return;
    Sprite* flash = Sprite::create();
    flash->setScale(scale);
    flash->runAction(
        act::sequence(foe_effects::animate(animation), act::fadeOut(kFlashFadeSeconds), act::removeSelf()));
    foe_effects::replaceChild(sprite_, flash, figureMiddle(), z, kFlashTag);
}

// The gem's skill

void Tower::skill() {
    skillBar_.hide();
    if (!alive_ || !sprite_) return;
    // Ends the charging loops of body and gem before the skill's own animation takes over.
    stopCastAnim();
    // The gem is not the body, and its animation goes on when the tower falls; what falls releases nothing.
    const auto release = [this] {
        if (alive_) handOverSkill();
    };
    Action* animation = nullptr;
    if (gemNode_) {
        animation = foe_effects::animate(foe_effects::exists(gemArt("s")) ? gemArt("s") : gemArt("b"));
        gemNode_->stopAllActions();
        gemNode_->runAction(act::sequence(animation, act::call(release)));
    } else {
        animation = skillAction_.get();
        sprite_->runAction(act::sequence(animation, act::call(release)));
    }
    // `stopSkill` puts the gem back on its resting loop, which stops all of the gem's actions, a
    // pending release included. The extra 0.02 seconds let the release run first: a 1-second
    // animation ends in a stop at 1.02.
    scheduleOnce(&Foe::stopSkill, animation->getDuration() + kSkillRestDelay);
    AudioUtils::playGemSkillEffect(gem_);
    runSkillEffect();
}

void Tower::stopSkill() {
    stopCastAnim();
    if (sprite_ && skillAction_) sprite_->stopAction(skillAction_);
    Foe::stopSkill();
}

void Tower::runSkillEffect() {
    playFlashOnce(artName("_s_se"), kFlashScale, kFlashZOrder);
}

void Tower::heal(int mode, int amount) {
    if (type_ > kEmptyType) Foe::heal(mode, amount);
}

TowerSkill* Tower::getSkill() {
    // The attack value is read now, so the skill keeps the damage the tower had at the moment of
    // casting.
    return TowerSkill::create(gem_, level_, getAttack(), attackType_, getPosition());
}

void Tower::hitedAnim(int /*kind*/) {
    ui::add(this, foe_effects::playedOnce("eb_tower_attacked"), kImpactPosition, kImpactZOrder);
}

// Statuses

void Tower::petrifact() {
    // Remembers whether there was a skill timer to lose, so that `revert` does not give one to a
    // tower without a skill.
    skillHeld_ = skillCooldownSeconds_ > 0;
    Foe::petrifact();
}

void Tower::revert() {
    Foe::revert();
    // `exchange` clears the mark as it reads it, so a second `revert` cannot start a second timer.
    // The cooldown begins again in full, and a fallen tower gets none.
    if (std::exchange(skillHeld_, false) && alive_) scheduleSkill(skillCooldownSeconds_);
}

// Numbers

void Tower::loseHitPoints(float loss) {
    Foe::loseHitPoints(loss);
    // A blow of 50 against 30 hit points would leave -20; the building is left at 0.
    curHp_ = std::max(curHp_, 0);
}

void Tower::showDamage(int amount, int style) {
    // A building at (100, 50) reports (115, 320), and the scene then starts the number at (135,
    // 361), or 50 lower for the castle.
    PvPBattleScene::getInstance()->dropTowerHp(scenePosition(), amount, style, isBoss());
}

void Tower::showHealing(int amount) {
    PvPBattleScene::getInstance()->healTowerHp(scenePosition(), amount, isBoss());
}
