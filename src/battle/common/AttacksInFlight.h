#pragma once

#include <vector>

#include "core/EngineTypes.h"

class Attack;

/// The soldiers' attacks between their launch and their last hit.
class AttacksInFlight {
public:
    /// Shows the attack on the layer. Null is ignored.
    void add(Attack* attack, Node* layer);
    /// Drops the attacks that have ended and lets the others go on.
    void step(Array* targets, bool bossExists, int bossIndex);
    void pause(bool paused);
    void clear() { attacks_.clear(); }
    bool empty() const { return attacks_.empty(); }

private:
    std::vector<RefPtr<Attack>> attacks_;
};
