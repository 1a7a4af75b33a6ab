#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// One of the hero's skills in a campaign battle: its button and the script behind it.
class HeroSkill : public Node {
public:
    /// The index counts from 0. A level of 0 locks the skill.
    static HeroSkill* create(int heroMid, int level, int index, int attackType);
};
