#pragma once

#include <string>

#include "core/EngineTypes.h"
#include "engine/values/Dictionary.h"

/// One release of a boss's or a tower's skill: its numbers, and the script that does its work.
class ScriptedSkill : public Ref {
public:
    /// The target type of a skill that plays on the caster's own side; any other plays on the board.
    static constexpr int kOwnSide = 0;

    /// Takes the nodes that the script has stored in `data` off the stage, for a skill that owns them.
    ~ScriptedSkill() override;

    /// Binds the skill to its script, and lets that set it up.
    bool initWithLua(const std::string& file);
    virtual void play(Ref* target);
    /// Skills need no start; scripts may still call this.
    void start(Array* /*targets*/) {}

    /// These two are the script's to use.
    PROPERTY(int, Value, value_, 0);
    PROPERTY(Point, ValueDev, valueDev_);
    PROPERTY(int, Damage, damage_, 0);
    PROPERTY(int, DamageType, damageType_, 1);
    PROPERTY(int, TargetType, targetType_, -1);
    /// Where the caster stands in the battle field.
    PROPERTY(Point, BossPos, bossPos_);
    /// The skill's table row; may be null.
    PROPERTY(RefPtr<Dictionary>, SkillDetail, skillDetail_);
    /// The script's store; null while there is no script.
    PROPERTY(RefPtr<Dictionary>, Data, data_);

protected:
    /// What a skill does with the script's store and its factory's answer.
    struct Habits {
        /// The nodes in `data` vanish with the skill.
        bool ownsDataNodes = true;
        /// An answer without "filename" leaves the skill without a script, rather than binding an empty name.
        bool needsFileName = false;
    };

    /// `kind` is the script type, after which the entry points are named. "BossSkill" gives "BossSkillFactory.lua"
    /// with getBossSkillLua, and initBossSkill and playBossSkill in the file that it names.
    explicit ScriptedSkill(std::string kind) : ScriptedSkill(std::move(kind), Habits{}) {}
    ScriptedSkill(std::string kind, Habits habits) : kind_(std::move(kind)), habits_(habits) {}

    /// Asks the factory script for the skill's script, and binds it if there is one.
    void findScript();
    /// Asks the same, and runs that script's file without binding it, so that it is read and compiled ahead.
    void preloadScript();

private:
    const Dictionary* askFactory();

    std::string kind_;
    Habits habits_;
};
