// Actions that take one property of a node evenly from one value to another.

#include <array>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Rounds to the nearest whole number; a bare cast would cut 254.6 down to 254.
int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

// Each property says how it is read and written, as a short list of numbers.

struct Scale {
    using Value = std::array<float, 2>;
    static Value read(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
    static void write(Node& node, Value value) { node.setScale(value[0], value[1]); }
};

struct Rotation {
    using Value = std::array<float, 1>;
    static Value read(const Node& node) { return {node.getRotation()}; }
    static void write(Node& node, Value value) { node.setRotation(value[0]); }
};

struct Turn {
    using Value = std::array<float, 1>;
    static Value read(const Node& node) { return {node.getTurn()}; }
    static void write(Node& node, Value value) { node.setTurn(value[0]); }
};

struct Opacity {
    using Value = std::array<float, 1>;
    static Value read(const Node& node) { return {static_cast<float>(node.getOpacity())}; }
    static void write(Node& node, Value value) { node.setOpacity(rounded(value[0])); }
};

struct Tint {
    using Value = std::array<float, 3>;
    static Value of(int r, int g, int b) {
        return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    }
    static Value read(const Node& node) { return of(node.getColor().r, node.getColor().g, node.getColor().b); }
    static void write(Node& node, Value value) {
        // Color limits its channels to 0 to 255, so a tint from 200 by 100 aims at 300 but stays
        // at 255 once it gets there.
        node.setColor({rounded(value[0]), rounded(value[1]), rounded(value[2])});
    }
};

// Applies to progress timers; any other node reads as 0 and ignores what is written, so the tween
// merely takes its time.
struct Progress {
    using Value = std::array<float, 1>;
    static Value read(const Node& node) {
        const auto* timer = dynamic_cast<const ProgressTimer*>(&node);
        return {timer ? timer->getPercentage() : 0};
    }
    static void write(Node& node, Value value) {
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercentage(value[0]);
    }
};

/// How the end value follows from the start value and the amount given.
enum class Aim { kValue, kNearestAngle, kSum, kProduct };

float endValue(Aim aim, float start, float amount) {
    switch (aim) {
        case Aim::kSum: return start + amount;
        case Aim::kProduct: return start * amount;
        // Both remaining aims end at the amount itself. For the nearest angle, Tween::begin then
        // adjusts the start instead.
        default: return amount;
    }
}

// Works out both ends in `begin` and blends between them in `seek`; Property supplies the reading
// and writing.
template <class Property>
class Tween final : public CopyableMotion<Tween<Property>> {
public:
    using Value = typename Property::Value;

    Tween(float duration, Aim aim, Value amount, std::optional<Value> fixedStart)
        : CopyableMotion<Tween>(duration), aim_(aim), amount_(amount), fixedStart_(fixedStart) {}

    void reverse() override {
        // With both ends fixed, the opposite simply runs from the old end to the old start.
        if (fixedStart_) std::swap(*fixedStart_, amount_);
        for (float& amount : amount_) {
            // A turn by 90 becomes one by -90, and a scaling by 2 one by 0.5. A factor of 0 has no
            // reciprocal and stays as it is. A plain target without a fixed start is left
            // unchanged.
            if (aim_ == Aim::kSum) amount = -amount;
            if (aim_ == Aim::kProduct && amount != 0) amount = 1 / amount;
        }
    }

    void begin(Node& node) override {
        // Read at each beginning, so two repetitions of a rotation by 90 degrees add up to 180.
        from_ = fixedStart_.value_or(Property::read(node));
        for (size_t i = 0; i < to_.size(); ++i) {
            to_[i] = endValue(aim_, from_[i], amount_[i]);
            // Takes the shorter way round by moving the start a number of full turns. From 350 to
            // 10 the remainder of -340 is 20, so the start becomes -10, which looks the same, and
            // the node turns 20 degrees. Moving the start rather than the end leaves the final
            // value exactly as given.
            if (aim_ == Aim::kNearestAngle) from_[i] = to_[i] - std::remainder(to_[i] - from_[i], 360.0f);
        }
    }

    void seek(Playback& playback, double time) override {
        const float t = this->fraction(time);
        Value value = to_;
        // At the end the target is written untouched by rounding. An ease may give a fraction
        // outside 0 to 1, and the formula then goes past the ends: from 0 to 100, a fraction of
        // 1.1 gives 110.
        if (t != 1) {
            for (size_t i = 0; i < value.size(); ++i) value[i] = from_[i] + (to_[i] - from_[i]) * t;
        }
        Property::write(*playback.node, value);
    }

private:
    Aim aim_;
    Value amount_;
    std::optional<Value> fixedStart_;
    Value from_{};
    Value to_{};
};

template <class Property>
Action* tween(float duration, Aim aim, typename Property::Value amount) {
    // Without a fixed start, the tween sets out from the value the node has when it begins.
    return makeAction<Tween<Property>>(duration, aim, amount, std::nullopt);
}

template <class Property>
Action* tweenBetween(float duration, float from, float to) {
    using Value = typename Property::Value;
    return makeAction<Tween<Property>>(duration, Aim::kValue, Value{to}, Value{from});
}

}  // namespace

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return tween<Scale>(duration, Aim::kValue, {x, y});
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float x, float y) {
    return tween<Scale>(duration, Aim::kProduct, {x, y});
}

Action* rotateTo(float duration, float degrees) {
    // The node ends at the given angle and turns at most half a circle to get there.
    return tween<Rotation>(duration, Aim::kNearestAngle, {degrees});
}

Action* rotateBy(float duration, float degrees) {
    return tween<Rotation>(duration, Aim::kSum, {degrees});
}

Action* cardFlip(float duration, float fromDegrees, float byDegrees) {
    // The start is fixed, so the node jumps to it whatever its turn was, and the reverse runs from
    // the end back to fromDegrees.
    return tweenBetween<Turn>(duration, fromDegrees, fromDegrees + byDegrees);
}

Action* fadeTo(float duration, int opacity) {
    return tween<Opacity>(duration, Aim::kValue, {static_cast<float>(opacity)});
}

Action* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color color) {
    return tween<Tint>(duration, Aim::kValue, Tint::of(color.r, color.g, color.b));
}

Action* tintBy(float duration, int red, int green, int blue) {
    // The amounts stay plain integers because they may be negative, which a Color would cut to 0.
    return tween<Tint>(duration, Aim::kSum, Tint::of(red, green, blue));
}

Action* progressTo(float duration, float percent) {
    return tween<Progress>(duration, Aim::kValue, {percent});
}

}  // namespace engine::act
