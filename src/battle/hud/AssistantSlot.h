#pragma once

#include "battle/BattleTypes.h"
#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class HeroSkill;

/// The skill of the borrowed hero, and the glow that points it out until a skill is used. The glow lies on the slot's
/// parent, beside the bottom frame: the first one, shown as the slot is placed before the frame, under it, and those
/// that come back after a cooldown over it.
class AssistantSlot : public Node {
public:
    bool init(const struct_assist& assistant);

    /// The battle puts it into its skill menu.
    READONLY_PROPERTY(RefPtr<HeroSkill>, Skill, skill_);

    /// Puts a new glow on the slot's parent, which it must have.
    void showTip();

private:
    void removeTip();

    WeakPtr<Sprite> tip_;
};
