/*
 * Runs one timed effect for a skill and draws the seconds left. init() copies the skill's hero,
 * index and level; each reduceTime() gives the skill its turn first, then counts down and redraws
 * unless the buff is permanent. The end is reported through cancelBuff(), which active_ guards.
 */
#include "battle/buffs/Buff.h"

#include "battle/skills/HeroSkill.h"
#include "ui/Build.h"

namespace {
constexpr float kIconSize = 19.5f;
constexpr int kIconTag = 1;
constexpr int kTimeTag = 2;
/// The seconds are a small font drawn half as large again.
constexpr float kTimeFontSize = 7;
constexpr float kTimeScale = 1.5f;
}  // namespace

Buff* Buff::create(int type, Sprite* icon, HeroSkill* skill, int seconds) {
    return make<Buff>(type, icon, skill, seconds);
}

bool Buff::init(int type, Sprite* icon, HeroSkill* skill, int seconds) {
    if (!skill) return false;
    buffType_ = type;
    buffTime_ = seconds;
    skill_ = skill;
    heroId_ = skill->getHeroMid();
    skillIdx_ = skill->getSkillIdx();
    skillLevel_ = skill->getSkillLevel();

    active_ = seconds > 0 || seconds == kPermanent;
    if (!active_) return true;
    if (icon && icon->getWidth() > 0 && icon->getHeight() > 0) {
        icon->setScale(kIconSize / icon->getWidth(), kIconSize / icon->getHeight());
    }
    ui::add(this, icon, {0, 0}, anchor::kLeft, 0, kIconTag);
    showBuffTime();
    return true;
}

void Buff::setHEROSKILL(HeroSkill* skill) {
    skill_ = skill;
}

void Buff::showBuffTime() {
    removeChildByTag(kTimeTag);
    Label* time = buffTime_ < 0 ? ui::label("N/A", kTimeFontSize, color::kGreen)
                                : ui::number(buffTime_, kTimeFontSize, color::kRed);
    time->setScale(kTimeScale);
    ui::add(this, time, {10, 0}, anchor::kCenter, 1, kTimeTag);
}

bool Buff::reduceTime() {
    if (skill_) skill_->effectOnTime();
    if (buffTime_ == kPermanent) return false;
    // The zero is shown for a tick too: a buff of 3 shows 2, 1 and 0, and expires on the fourth
    // call.
    if (buffTime_-- <= 0) {
        cancelBuff();
        return true;
    }
    showBuffTime();
    return false;
}

void Buff::cancelBuff() {
    // The flag falls before the skill is called, so a call back into this method does nothing.
    if (std::exchange(active_, false) && skill_) skill_->cancelBuff();
}
