#pragma once

#include <algorithm>
#include <optional>

/// How far dragged content may travel along one axis. Past either end it follows the finger at half speed, and it
/// springs back when released there.
struct ScrollRange {
    float low = 0;
    float high = 0;

    constexpr float length() const { return high - low; }
    constexpr bool contains(float offset) const { return offset >= low && offset <= high; }
    constexpr float clamp(float offset) const { return std::max(low, std::min(high, offset)); }

    /// How much of a finger's movement content at `offset` makes.
    constexpr float follow(float movement, float offset) const { return contains(offset) ? movement : movement / 2; }
    /// The end that content released at `offset` returns to; none when it is within the range.
    constexpr std::optional<float> springTarget(float offset) const {
        if (offset > high) return high;
        if (offset < low) return low;
        return std::nullopt;
    }
};
