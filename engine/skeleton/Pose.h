#pragma once

#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

/// Where each bone stands and what each slot shows at one instant.
struct Pose {
    struct SlotState {
        Tint tint;
        int attachment;
    };

    void reset(const SkeletonData& data);
    /// Overwrites what the clip has keys for and leaves the rest.
    void apply(const SkeletonData& data, const Clip& clip, float time);
    /// Moves back towards an earlier pose: a weight of 0 gives that pose and 1 keeps this one.
    void blendFrom(const Pose& earlier, float weight);
    /// Fills in each bone's map to the skeleton's own space.
    void resolve(const SkeletonData& data, std::vector<Transform>& transforms) const;

    std::vector<Placement> bones;
    std::vector<SlotState> slots;
};

}  // namespace engine::skeleton
