#pragma once

#include <vector>

#include "battle/BattleTypes.h"
#include "core/EngineTypes.h"

/// Lets a battle's rewards, which are settled before it starts, fall out of randomly chosen demons.
class RewardDrops {
public:
    RewardDrops(std::vector<struct_gain> gains, int demonCount);

    /// A demon has been defeated at this place. At most one reward drops, onto the layer.
    void onDefeat(Point place, Node* layer);

private:
    std::vector<struct_gain> gains_;
    /// For each reward, how many defeats must have gone before its own; ascending.
    std::vector<int> ordinals_;
    size_t next_ = 0;
    int defeats_ = 0;
};
