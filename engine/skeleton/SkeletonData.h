#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonEvent.h"

namespace engine::skeleton {

inline constexpr int kNone = -1;

/// A place relative to a bone. Unlike a node's, the rotation is counter-clockwise.
struct Placement {
    Point position;
    float rotation = 0;
    Point scale{1, 1};

    Transform toTransform() const;
};

/// Red, green, blue and alpha from 0 to 1.
using Tint = std::array<float, 4>;

struct Bone {
    std::string name;
    int parent = kNone;  // Always an earlier bone.
    Placement setup;
};

/// Holds one picture at a time. Slots are drawn in order.
struct Slot {
    std::string name;
    int bone = 0;
    Tint tint{1, 1, 1, 1};
    int attachment = kNone;  // Index into SkeletonData::attachmentKeys.
    bool additive = false;
};

/// What a slot is asked to show; the skin decides which picture that is.
struct AttachmentKey {
    int slot = 0;
    std::string name;

    bool operator==(const AttachmentKey&) const = default;
};

/// A picture on a bone. The corners run counter-clockwise from the bottom left.
struct Attachment {
    int page = kNone;
    std::array<Point, 4> corners;
    std::array<Point, 4> pixels;  // The corners' places on the page, from its top left.
};

struct Skin {
    std::string name;
    std::vector<Attachment> attachments;  // By attachment key; those that the skin lacks have no page.
};

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { kLinear, kStepped, kBezier };

    Kind kind = Kind::kLinear;
    Point first;
    Point second;

    /// The share of the way that is covered after this share of the time.
    float ease(float progress) const;
};

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve;
};

/// The keys of one property of one bone or slot, in time order.
template <class Value>
struct Timeline {
    int target = 0;
    std::vector<Key<Value>> keys;
};

struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Point>> translations;
    std::vector<Timeline<Point>> scales;
    std::vector<Timeline<Tint>> tints;
    std::vector<Timeline<int>> attachments;
    std::vector<Key<SkeletonEvent>> events;
};

/// Everything that a pair of skeleton files says. Immutable once read, and shared by all nodes made from them.
struct SkeletonData {
    std::vector<std::string> pages;  // Image file names.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<AttachmentKey> attachmentKeys;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
};

/// The index of the element with that name, or kNone.
template <class Named>
int indexOf(const std::vector<Named>& elements, std::string_view name) {
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name == name) return static_cast<int>(i);
    }
    return kNone;
}

}  // namespace engine::skeleton
