// Actions that bend the time of another action.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"

namespace engine::act {
namespace {

/// Every curve is written for easing in; the other two sides are its mirror image and the two halves joined.
using Curve = float (*)(float t, float strength);

enum class Side { kIn, kOut, kInOut };

constexpr float kBackOvershoot = 1.70158f;
/// Gives each half of an in-out ease the overshoot that a whole one has.
constexpr float kHalvedBackOvershoot = kBackOvershoot * 1.525f;

float power(float t, float rate) {
    return std::pow(t, rate);
}

float sine(float t, float) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float exponential(float t, float) {
    return std::exp2(10 * (t - 1));
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float bounce(float t, float) {
    // A fall and three ever lower rebounds, in units of the time that the fall takes.
    struct Arc {
        float end, peakTime, peak;
    };
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.0f}, {2.5f, 2.25f, 1 / 16.0f}, {2.75f, 2.625f, 1 / 64.0f}};
    const float time = (1 - t) * 2.75f;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return arc.peak - (time - arc.peakTime) * (time - arc.peakTime);
    }
    return 0;
}

class Ease final : public CopyableMotion<Ease> {
public:
    Ease(const Action& action, Curve curve, Side side, float strength)
        : CopyableMotion(action.getMotion().duration()),
          inner_(action),
          curve_(curve),
          side_(side),
          strength_(strength) {}

    void reverse() override {
        inner_->reverse();
        if (side_ != Side::kInOut) side_ = side_ == Side::kIn ? Side::kOut : Side::kIn;
    }

    void begin(Node& node) override { inner_->begin(node); }
    void interrupt(Node& node) override { inner_->interrupt(node); }

    void seek(Playback& playback, double time) override {
        inner_->seek(playback, isOverAt(time) ? duration() : duration() * bent(std::max(fraction(time), 0.0f)));
    }

private:
    float bent(float t) const {
        if (side_ == Side::kIn) return curve_(t, strength_);
        if (side_ == Side::kOut) return 1 - curve_(1 - t, strength_);
        return t < 0.5f ? curve_(2 * t, strength_) / 2 : 1 - curve_(2 - 2 * t, strength_) / 2;
    }

    InnerMotion inner_;
    Curve curve_;
    Side side_;
    float strength_;
};

Action* ease(Action* action, Curve curve, Side side, float strength = 0) {
    const bool hasTimeToBend = action && std::isfinite(action->getDuration());
    return hasTimeToBend ? makeAction<Ease>(*action, curve, side, strength) : action;
}

}  // namespace

Action* easeIn(Action* action, float rate) {
    return rate > 0 ? ease(action, power, Side::kIn, rate) : action;
}

Action* easeOut(Action* action, float rate) {
    // The root of the time, which starts more sharply than the mirror image of the power would.
    return rate > 0 ? easeIn(action, 1 / rate) : action;
}

Action* easeInOut(Action* action, float rate) {
    return rate > 0 ? ease(action, power, Side::kInOut, rate) : action;
}

Action* easeSineIn(Action* action) {
    return ease(action, sine, Side::kIn);
}

Action* easeSineOut(Action* action) {
    return ease(action, sine, Side::kOut);
}

Action* easeSineInOut(Action* action) {
    return ease(action, sine, Side::kInOut);
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponential, Side::kIn);
}

Action* easeExponentialOut(Action* action) {
    return ease(action, exponential, Side::kOut);
}

Action* easeExponentialInOut(Action* action) {
    return ease(action, exponential, Side::kInOut);
}

Action* easeBackIn(Action* action) {
    return ease(action, back, Side::kIn, kBackOvershoot);
}

Action* easeBackOut(Action* action) {
    return ease(action, back, Side::kOut, kBackOvershoot);
}

Action* easeBackInOut(Action* action) {
    return ease(action, back, Side::kInOut, kHalvedBackOvershoot);
}

Action* easeBounceIn(Action* action) {
    return ease(action, bounce, Side::kIn);
}

Action* easeBounceOut(Action* action) {
    return ease(action, bounce, Side::kOut);
}

}  // namespace engine::act
