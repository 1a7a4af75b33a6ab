#pragma once

#include "battle/enemy/ScriptedSkill.h"

/// A boss's skill, implemented by the script that "BossSkillFactory.lua" names.
class BossSkill : public ScriptedSkill {
public:
    /// `bossPosition` is in the formation. A skill without a script only makes its sound.
    static BossSkill* create(int uid, int mid, int damage, int damageType, Point bossPosition);
    BossSkill(int uid, int mid);

    /// The "boss_skill_detail" row of a monster, else that of its model, else null.
    static Dictionary* findDetail(int uid, int mid);
    /// Reads that row and the skill's scripts, as the battle slides in, so that its first release waits for neither.
    static void preload(int uid, int mid);

    void play(Ref* target) override;
    void playAudio();

    PROPERTY(int, Uid, uid_, 0);
    PROPERTY(int, Mid, mid_, 0);
};
