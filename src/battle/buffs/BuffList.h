#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class Buff;
class HeroSkill;

/// The row of the hero's buffs, at most one of each type. It counts their seconds down.
class BuffList : public Sprite {
public:
    static BuffList* create();

    /// Replaces a buff of the same type. One from the same skill is only refreshed at an equal level, and left
    /// alone when its level is higher.
    void addBuff(int type, Sprite* icon, HeroSkill* skill, int seconds);
    void removeBuff(int index);
    void resetBuffPositions();
    void updateBuffs(float dt = 0);
    void setPaused(bool paused) { countingHeld_ = paused; }

private:
    void remove(Buff* buff);

    std::vector<RefPtr<Buff>> buffs_;
    bool countingHeld_ = false;
};
