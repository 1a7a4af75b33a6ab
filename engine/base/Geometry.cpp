/*
 * Inverts affine maps and finds the upright bounds of a mapped rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kOutOfReach = 1e9F;
        return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    }
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect Transform::apply(const Rect& rect) const {
    // Once turned or skewed, a rectangle can have its extremes at any corner, so all four are
    // mapped. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
