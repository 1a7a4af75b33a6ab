/*
 * Turns the JSON of a skeleton and the text of its atlas into one SkeletonData, in which names
 * have become indices. A Reader makes a single pass through bones, slots, skins, events and
 * animations, an order in which whatever a name refers to has been read before it. Attachment keys
 * are the exception: slots, skins and clips all add to one shared list as they go. Helpers supply
 * defaults for absent values and throw on bad ones, and only the function at the end catches, so
 * one failure discards the whole skeleton.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/skeleton/Atlas.h"

namespace engine::skeleton {
namespace {

using Json = nlohmann::json;

// Far beyond any real length or time, and small enough for the arithmetic on it to stay finite.
constexpr double kLargestNumber = 1e6;

/// An optional list or object.
const Json& section(const Json& parent, const char* key) {
    // Static because callers keep the reference after this returns. An empty object iterates zero
    // times, contains no key and is not a string, and callers rely on all three to treat absence
    // as a default.
    static const Json kEmpty = Json::object();
    const auto found = parent.find(key);
    return found == parent.end() ? kEmpty : *found;
}

float toNumber(const Json& value) {
    const auto result = value.get<double>();
    if (std::abs(result) > kLargestNumber) throw FormatError("a number is out of range");
    return static_cast<float>(result);
}

float number(const Json& parent, const char* key, float fallback = 0) {
    return parent.contains(key) ? toNumber(parent.at(key)) : fallback;
}

std::string text(const Json& parent, const char* key) {
    return parent.at(key).get<std::string>();
}

// Throws rather than return kNone, so callers may use the result as a subscript unchecked.
template <class Named>
int resolve(const std::vector<Named>& elements, const std::string& name, const char* kind) {
    const int index = indexOf(elements, name);
    if (index == kNone) throw FormatError(fmt::format("there is no {} '{}'", kind, name));
    return index;
}

Tint readTint(const Json& parent) {
    const std::string hex = parent.value("color", "ffffffff");
    uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    // from_chars stops at the first character that is no hex digit, so it must have reached the
    // end of the string. For example ff800040 gives 1, 0.502, 0 and 0.251.
    if (hex.size() != 8 || std::from_chars(hex.data(), end, rgba, 16).ptr != end) {
        throw FormatError("'" + hex + "' is not a colour");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Curve readCurve(const Json& key) {
    const Json& curve = section(key, "curve");
    // Four numbers are two control points, x before y. Without a curve, section gives an empty
    // object, which is unequal to the string and so means linear, as does any other word.
    if (curve.is_array()) {
        return {Curve::Kind::kBezier,
                {toNumber(curve.at(0)), toNumber(curve.at(1))},
                {toNumber(curve.at(2)), toNumber(curve.at(3))}};
    }
    return {curve == "stepped" ? Curve::Kind::kStepped : Curve::Kind::kLinear, {}, {}};
}

/// Reads a list of keys and stretches the clip to the last of them.
template <class ReadValue>
auto readKeys(const Json& list, Clip& clip, ReadValue readValue) {
    std::vector<Key<decltype(readValue(list))>> keys;
    for (const Json& key : list) {
        const float time = number(key, "time");
        if (time < (keys.empty() ? 0 : keys.back().time)) throw FormatError("keys of '" + clip.name + "' go backwards");
        keys.push_back({time, readValue(key), readCurve(key)});
        // Each list can only raise the duration: with rotations ending at 0.8 and events at 1.2,
        // the clip lasts 1.2.
        clip.duration = std::max(clip.duration, time);
    }
    return keys;
}

template <class Value, class ReadValue>
void readTimeline(const Json& list, int target, Clip& clip, std::vector<Timeline<Value>>& into, ReadValue readValue) {
    if (!list.empty()) into.push_back({target, readKeys(list, clip, readValue)});
}

// Works on its own copy and replaces just the fields that are present. It serves both the declared
// events and the keys of a clip.
SkeletonEvent overriding(SkeletonEvent event, const Json& values) {
    if (values.contains("int")) event.intValue = values.at("int").get<int>();
    event.floatValue = number(values, "float", event.floatValue);
    if (values.contains("string")) event.stringValue = text(values, "string");
    return event;
}

class Reader {
public:
    Reader(Atlas atlas, float scale) : atlas_(std::move(atlas)), scale_(scale) {}

    SkeletonData read(const Json& root) {
        data_.pages = atlas_.pages;
        for (const Json& bone : root.at("bones")) readBone(bone);
        if (data_.bones.empty()) throw FormatError("there are no bones");
        for (const Json& slot : section(root, "slots")) readSlot(slot);
        for (const auto& skin : section(root, "skins").items()) readSkin(skin.key(), skin.value());
        for (const auto& event : section(root, "events").items()) {
            events_.push_back(overriding({event.key(), 0, 0, {}}, event.value()));
        }
        for (const auto& clip : section(root, "animations").items()) readClip(clip.key(), clip.value());
        // Clips can add attachment keys after the skins were read, so every skin is brought to the
        // final length here, and any key is then a valid subscript in each.
        for (Skin& skin : data_.skins) skin.attachments.resize(data_.attachmentKeys.size());
        return std::move(data_);
    }

private:
    Point readPosition(const Json& json) const { return Point{number(json, "x"), number(json, "y")} * scale_; }

    Placement readPlacement(const Json& json) const {
        return {readPosition(json), number(json, "rotation"), {number(json, "scaleX", 1), number(json, "scaleY", 1)}};
    }

    int attachmentKey(int slot, const Json& name) {
        if (!name.is_string()) return kNone;
        const AttachmentKey key{slot, name.get<std::string>()};
        std::vector<AttachmentKey>& keys = data_.attachmentKeys;
        auto found = std::find(keys.begin(), keys.end(), key);
        // Keys are appended and never removed or reordered, since slots, skins and timelines hold
        // indices into this list.
        if (found == keys.end()) found = keys.insert(found, key);
        return static_cast<int>(found - keys.begin());
    }

    void readBone(const Json& json) {
        // A parent is sought among the bones read so far, so it must come first in the file, and
        // its index is lower than its child's.
        const int parent = json.contains("parent") ? resolve(data_.bones, text(json, "parent"), "bone") : kNone;
        data_.bones.push_back({text(json, "name"), parent, readPlacement(json)});
    }

    void readSlot(const Json& json) {
        const int index = static_cast<int>(data_.slots.size());
        data_.slots.push_back({text(json, "name"), resolve(data_.bones, text(json, "bone"), "bone"), readTint(json),
                               attachmentKey(index, section(json, "attachment")), json.value("additive", false)});
    }

    void readSkin(const std::string& name, const Json& json) {
        Skin skin{name, {}};
        for (const auto& slot : json.items()) {
            const int slotIndex = resolve(data_.slots, slot.key(), "slot");
            for (const auto& entry : slot.value().items()) {
                // Other kinds, such as hit boxes, have nothing that we draw.
                if (entry.value().value("type", "region") != "region") continue;
                const int key = attachmentKey(slotIndex, entry.key());
                // The key may be new, so the array grows first. The list of keys never shrinks, so
                // this drops no entry.
                skin.attachments.resize(data_.attachmentKeys.size());
                skin.attachments[key] = readAttachment(entry.key(), entry.value());
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    Attachment readAttachment(const std::string& name, const Json& json) const {
        const std::string regionName = json.value("path", json.value("name", name));
        const Atlas::Region& region = atlas_.regions[resolve(atlas_.regions, regionName, "region")];
        const Size whole = region.untrimmed;

        Placement placement = readPlacement(json);
        // The declared size may differ from the picture's: a width of 100 for a region of 50, with
        // a scale_ of 0.5, gives a factor of 1. The position needs no such step, as readPlacement
        // has scaled it already.
        placement.scale.x *= scale_ * number(json, "width", whole.width) / whole.width;
        placement.scale.y *= scale_ * number(json, "height", whole.height) / whole.height;
        const Transform toBone = placement.toTransform();

        const float width = region.size.width;
        const float height = region.size.height;
        const std::array<Point, 4> corners{{{0, 0}, {width, 0}, {width, height}, {0, height}}};
        Attachment attachment;
        attachment.page = region.page;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point corner = corners[i];
            // The corners are those of the trimmed part. The offset puts it back into its
            // untrimmed picture, whose centre is the origin of the placement, so trimming does not
            // move the drawing.
            attachment.corners[i] = toBone.apply(region.offset + corner - whole.center());
            // Page pixels count downwards and corners upwards, hence the subtraction. A rotated
            // region takes height by width on the page: at a size of 30 by 20, its bottom left
            // lies at 20, 30 from region.corner and its top right at 0, 0.
            attachment.pixels[i] = region.corner + (region.rotated ? Point{height - corner.y, width - corner.x}
                                                                   : Point{corner.x, height - corner.y});
        }
        return attachment;
    }

    void readClip(const std::string& name, const Json& json) {
        Clip clip;
        clip.name = name;
        for (const auto& bone : section(json, "bones").items()) {
            readBoneTimelines(resolve(data_.bones, bone.key(), "bone"), bone.value(), clip);
        }
        for (const auto& slot : section(json, "slots").items()) {
            readSlotTimelines(resolve(data_.slots, slot.key(), "slot"), slot.value(), clip);
        }
        clip.events = readKeys(section(json, "events"), clip, [this](const Json& key) {
            return overriding(events_[resolve(events_, text(key, "name"), "event")], key);
        });
        data_.clips.push_back(std::move(clip));
    }

    void readBoneTimelines(int bone, const Json& json, Clip& clip) const {
        const auto angle = [](const Json& key) { return number(key, "angle"); };
        const auto offset = [this](const Json& key) { return readPosition(key); };
        // An omitted factor is 1, whereas an omitted angle or offset is 0. Factors are not
        // lengths, so scale_ stays out of them.
        const auto factors = [](const Json& key) { return Point{number(key, "x", 1), number(key, "y", 1)}; };
        readTimeline(section(json, "rotate"), bone, clip, clip.rotations, angle);
        readTimeline(section(json, "translate"), bone, clip, clip.translations, offset);
        readTimeline(section(json, "scale"), bone, clip, clip.scales, factors);
    }

    void readSlotTimelines(int slot, const Json& json, Clip& clip) {
        const auto attachment = [this, slot](const Json& key) { return attachmentKey(slot, section(key, "name")); };
        readTimeline(section(json, "color"), slot, clip, clip.tints, readTint);
        readTimeline(section(json, "attachment"), slot, clip, clip.attachments, attachment);
    }

    Atlas atlas_;
    float scale_;
    SkeletonData data_;
    std::vector<SkeletonEvent> events_;
};

}  // namespace

std::shared_ptr<const SkeletonData> read(std::string_view name, std::string_view json, std::string_view atlas,
                                         float scale) {
    // Syntax errors, absent members and values of the wrong type are thrown by the JSON library,
    // so the code above need not test for them.
    try {
        return std::make_shared<SkeletonData>(Reader(Atlas::parse(atlas), scale).read(Json::parse(json)));
    } catch (const std::exception& error) {
        log::error("skeleton", "cannot read {}: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace engine::skeleton
