// The timing of the attack loop and the skill loop.

#include "battle/enemy/Foe.h"

using foe_rules::kCastTicks;

void Foe::attackAtOnce() {
    firstCastDelay_ = 0.1f;
}

void Foe::cast() {
    if (!alive_) return;
    // A skill that came due while the attack held the unit goes first: its retries, timed otherwise than the attacks,
    // could keep missing the short pauses between them for good.
    if (skillWaiting_ && !busy_) castSkill();
    if (busy_) return scheduleCast(skillCastSeconds_);
    busy_ = true;
    chargeAttack();
}

void Foe::chargeAttack() {
    if (!hasCastAnimation()) return attack();
    castBar_.begin();
    runCastAnim();
    schedule(&Foe::updateCastProgress, castTime_ / kCastTicks);
}

void Foe::updateCastProgress() {
    if (!alive_) return unschedule(&Foe::updateCastProgress);
    if (paused_) return;
    onCastTick(castBar_.getProgress());
    if (!castBar_.advance()) return;
    unschedule(&Foe::updateCastProgress);
    attack();
}

void Foe::castSkill() {
    if (!alive_) return;
    if (busy_) {
        skillWaiting_ = !skillHolds_;
        return scheduleSkill(castTime_);
    }
    unschedule(&Foe::castSkill);
    busy_ = true;
    skillHolds_ = true;
    skillWaiting_ = false;
    if (!hasCastAnimation()) return skill();

    skillBar_.begin();
    runCastAnim();
    skillHits_ = 0;
    schedule(&Foe::updateSkillProgress, skillCastSeconds_ / kCastTicks);
    onSkillCastBegan();
}

void Foe::updateSkillProgress() {
    if (!alive_) return unschedule(&Foe::updateSkillProgress);
    if (paused_) return;
    if (interruptable_ && skillHits_ > 0) {
        unschedule(&Foe::updateSkillProgress);
        skillBar_.hide();
        return stopSkill();
    }

    const int tick = skillBar_.getProgress();
    const float target = delayable_ ? foe_rules::delayedCastTicks(skillHits_, skillCastSeconds_) : kCastTicks;
    if (!skillBar_.advance(target)) return onSkillCastTick(tick);
    unschedule(&Foe::updateSkillProgress);
    skill();
}

void Foe::stopSkill() {
    busy_ = false;
    skillHolds_ = false;
    scheduleSkill(skillCooldownSeconds_);
}
