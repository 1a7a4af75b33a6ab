/*
 * Builds a pose in layers: `reset` puts down the setup values, and each `apply` overwrites what
 * its clip has keys for. `blendFrom` then mixes two such poses, and `resolve` turns the local
 * placements into transforms in skeleton space. Bones and slots are matched by index throughout,
 * so `reset` must come first and all calls must use the same skeleton data.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <optional>

namespace engine::skeleton {
namespace {

/// Angles take the short way round.
float between(float from, float to, float weight) {
    // From 350 to 10 the difference of -340 becomes 20, so half way is 360 and not 180.
    return from + std::remainder(to - from, 360.0F) * weight;
}

Point between(Point from, Point to, float weight) {
    return from + (to - from) * weight;
}

Tint between(Tint from, const Tint& to, float weight) {
    for (size_t i = 0; i < from.size(); ++i) from[i] += (to[i] - from[i]) * weight;
    return from;
}

/// An attachment stays until the next key.
int between(int from, int /*to*/, float /*weight*/) {
    return from;
}

/// Nothing before the first key; the last key's value after it.
template <class Value>
std::optional<Value> sample(const Timeline<Value>& timeline, float time) {
    // Finds the first key later than `time`, so a key at exactly this time already counts. The
    // next key is then strictly later than the last one, and the division below cannot be by zero.
    const auto next = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                       [](float now, const Key<Value>& key) { return now < key.time; });
    // Also covers a timeline without keys.
    if (next == timeline.keys.begin()) return std::nullopt;
    const Key<Value>& last = *(next - 1);
    if (next == timeline.keys.end()) return last.value;
    return between(last.value, next->value, last.curve.ease((time - last.time) / (next->time - last.time)));
}

template <class Value, class Assign>
void sampleAll(const std::vector<Timeline<Value>>& timelines, float time, Assign assign) {
    for (const Timeline<Value>& timeline : timelines) {
        if (const std::optional<Value> value = sample(timeline, time)) assign(timeline.target, *value);
    }
}

}  // namespace

void Pose::reset(const SkeletonData& data) {
    bones.clear();
    slots.clear();
    for (const Bone& bone : data.bones) bones.push_back(bone.setup);
    for (const Slot& slot : data.slots) slots.push_back({slot.tint, slot.attachment});
}

void Pose::apply(const SkeletonData& data, const Clip& clip, float time) {
    // Keys are relative to the setup, not to the pose so far. With a setup of 30 degrees a key of
    // 15 gives 45, whatever a lower track has set.
    sampleAll(clip.rotations, time,
              [&](int bone, float angle) { bones[bone].rotation = data.bones[bone].setup.rotation + angle; });
    sampleAll(clip.translations, time,
              [&](int bone, Point offset) { bones[bone].position = data.bones[bone].setup.position + offset; });
    sampleAll(clip.scales, time, [&](int bone, Point factor) {
        const Point setup = data.bones[bone].setup.scale;
        bones[bone].scale = {setup.x * factor.x, setup.y * factor.y};
    });
    sampleAll(clip.tints, time, [&](int slot, const Tint& tint) { slots[slot].tint = tint; });
    sampleAll(clip.attachments, time, [&](int slot, int key) { slots[slot].attachment = key; });
}

void Pose::blendFrom(const Pose& earlier, float weight) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const Placement& from = earlier.bones[i];
        bones[i] = {between(from.position, bones[i].position, weight),
                    between(from.rotation, bones[i].rotation, weight), between(from.scale, bones[i].scale, weight)};
    }
    // Attachments are not mixed: this pose's pictures show from the start of the blend.
    for (size_t i = 0; i < slots.size(); ++i) slots[i].tint = between(earlier.slots[i].tint, slots[i].tint, weight);
}

void Pose::resolve(const SkeletonData& data, std::vector<Transform>& transforms) const {
    transforms.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const int parent = data.bones[i].parent;
        // One pass is enough, because a parent stands before its children and its transform is
        // already complete.
        transforms[i] = parent == kNone ? bones[i].toTransform() : transforms[parent] * bones[i].toTransform();
    }
}

}  // namespace engine::skeleton
