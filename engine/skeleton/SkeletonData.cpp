/*
 * Holds the arithmetic of the skeleton data: placements become matrices, and curves turn a share
 * of time into a share of the way.
 */
#include "engine/skeleton/SkeletonData.h"

#include <numbers>

namespace engine::skeleton {
namespace {

constexpr int kBisections = 16;

/// One coordinate of the cubic Bézier curve that runs from 0 to 1.
float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

Transform Placement::toTransform() const {
    const float radians = rotation * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scales first, then turns: at 90 degrees with a scale of 2 by 1, the x axis becomes (0, 2).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

float Curve::ease(float progress) const {
    if (kind == Kind::kLinear) return progress;
    if (kind == Kind::kStepped) return 0;
    // The curve's x is time and its y the way covered. Halving finds the parameter where x meets
    // `progress`, which relies on x rising along the curve; sixteen rounds narrow it to 1/65536.
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < progress ? low : high) = middle;
    }
    return bezier(first.y, second.y, (low + high) / 2);
}

}  // namespace engine::skeleton
