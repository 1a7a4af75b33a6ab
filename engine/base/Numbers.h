#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

/// Cuts the fraction off, like a cast, but is defined for every value: what does not fit an int stops at its limits.
inline int wholePart(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
