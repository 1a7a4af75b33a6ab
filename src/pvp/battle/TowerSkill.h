#pragma once

#include "battle/enemy/ScriptedSkill.h"

/// One release of a gem tower's or the castle's skill, implemented by the script that "TowerSkillFactory.lua" names.
/// The battle makes a new one for each release and plays it at once.
class TowerSkill : public ScriptedSkill {
public:
    /// `towerPosition` is in the base. A skill without a script plays nothing.
    static TowerSkill* create(int gem, int level, int damage, int damageType, Point towerPosition);
    TowerSkill(int gem, int level);
    /// Reads the skill's row and scripts, as the battle slides in, so that its first release waits for neither.
    static void preload(int gem, int level);

    PROPERTY(int, Gem, gem_, 0);
    PROPERTY(int, Level, level_, 0);
    /// Has no effect; scripts may call it.
    void playAudio() {}
};
