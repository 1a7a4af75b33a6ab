/*
 * Makes a boss's skill out of its detail row and plays it through the scripted base, or as a bare
 * sound. Both create and preload put the row in place before they turn to the base for the script.
 */
#include "battle/enemy/BossSkill.h"

#include "core/AudioUtils.h"
#include "core/Configs.h"

namespace {

/// From a cell of the formation to its middle in the battle field.
constexpr Point kFieldOffset{35, 285};

}  // namespace

BossSkill* BossSkill::create(int uid, int mid, int damage, int damageType, Point bossPosition) {
    auto* skill = construct<BossSkill>(uid, mid);
    skill->skillDetail_ = findDetail(uid, mid);
    skill->damage_ = damage;
    skill->damageType_ = damageType;
    // A boss at {100, 50} in the formation gets {135, 335}.
    skill->bossPos_ = bossPosition + kFieldOffset;
    skill->findScript();
    return skill;
}

BossSkill::BossSkill(int uid, int mid) : ScriptedSkill("BossSkill"), uid_(uid), mid_(mid) {}

Dictionary* BossSkill::findDetail(int uid, int mid) {
    Dictionary* own = configs()->getBossSkillDetailConfig(uid);
    return own ? own : configs()->getBossSkillDetailConfig(mid);
}

void BossSkill::preload(int uid, int mid) {
    const RefPtr<BossSkill> skill = construct<BossSkill>(uid, mid);
    skill->skillDetail_ = findDetail(uid, mid);
    skill->preloadScript();
}

void BossSkill::play(Ref* target) {
    // Without script data the base's play is skipped, and mid_ alone picks the sound.
    if (!data_) return playAudio();
    ScriptedSkill::play(target);
}

void BossSkill::playAudio() {
    AudioUtils::playBossSkillEffect(mid_);
}
