/*
 * Keeps the buffs as children tagged with their type, so that a lookup by tag finds the one to
 * refresh or replace, and in buffs_ in the order of their places. addBuff() starts a one-second
 * schedule, which stops itself when a tick finds the list empty.
 */
#include "battle/buffs/BuffList.h"

#include <algorithm>

#include "battle/buffs/Buff.h"
#include "battle/skills/HeroSkill.h"
#include "ui/Build.h"

namespace {
constexpr float kSpacing = 20;
}

BuffList* BuffList::create() {
    return make<BuffList>();
}

void BuffList::addBuff(int type, Sprite* icon, HeroSkill* skill, int seconds) {
    if (!skill) return;
    if (Buff* old = getChildByTag<Buff>(type)) {
        const bool sameSkill = old->getHeroId() == skill->getHeroMid() && old->getSkillIdx() == skill->getSkillIdx();
        if (sameSkill && skill->getSkillLevel() <= old->getSkillLevel()) {
            if (skill->getSkillLevel() == old->getSkillLevel()) old->setBuffTime(seconds);
            return;
        }
        remove(old);
    }
    buffs_.emplace_back(ui::add(this, Buff::create(type, icon, skill, seconds), {0, 0}, anchor::kTopLeft, 1, type));
    skill->addBuff();
    resetBuffPositions();
    schedule(&BuffList::updateBuffs, 1);
}

void BuffList::removeBuff(int index) {
    if (index >= 0 && index < std::ssize(buffs_)) remove(buffs_[static_cast<size_t>(index)]);
}

void BuffList::remove(Buff* buff) {
    // This reference keeps the buff alive while the list and the parent let go of it.
    const RefPtr<Buff> held = buff;
    buff->cancelBuff();
    std::erase(buffs_, held);
    buff->removeFromParent();
}

void BuffList::resetBuffPositions() {
    for (size_t i = 0; i < buffs_.size(); ++i) buffs_[i]->setPosition(kSpacing * static_cast<float>(i), 0);
}

// A buff's script may add or replace buffs, so the loop is over a copy.
void BuffList::updateBuffs(float) {
    if (countingHeld_) return;
    if (buffs_.empty()) unschedule(&BuffList::updateBuffs);
    for (const RefPtr<Buff>& buff : std::vector(buffs_)) {
        // A buff that an earlier one in this pass removed is still in the copy; having no parent,
        // it gets no tick.
        if (buff->getParent() && buff->reduceTime()) remove(buff);
    }
    resetBuffPositions();
}
