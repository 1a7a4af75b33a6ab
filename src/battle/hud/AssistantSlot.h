#pragma once

#include "battle/BattleTypes.h"
#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class HeroSkill;

/// The skill of the borrowed hero, and the glow that points it out until a skill is used.
class AssistantSlot : public Node {
public:
    bool init(const struct_assist& assistant);

    /// The battle puts it into its skill menu.
    READONLY_PROPERTY(RefPtr<HeroSkill>, Skill, skill_);

private:
    void showTip();
};
