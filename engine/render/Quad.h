#pragma once

#include <algorithm>
#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

struct Vertex {
    Point position;  // In world points.
    Point uv;        // (0, 0) is the texture's top left corner and (1, 1) its bottom right.
    Color color;     // Premultiplied; see `premultiply`.
};

/// Four corners in order around a convex outline. Repeating a corner makes a triangle.
using Quad = std::array<Vertex, 4>;

/// The vertex colour for a tint, whose own alpha is ignored, at an opacity of 0..255.
constexpr Color premultiply(Color tint, int opacity) {
    if (opacity == 255) return tint.withAlpha(255);
    return {(tint.r * opacity + 127) / 255, (tint.g * opacity + 127) / 255, (tint.b * opacity + 127) / 255, opacity};
}

/// What two rectangles have in common; a side is 0 when they are apart.
constexpr Rect overlap(const Rect& a, const Rect& b) {
    const Point corner{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    const Point extent = Point{std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())} - corner;
    return {corner, {std::max(extent.x, 0.0f), std::max(extent.y, 0.0f)}};
}

/// The map that takes the unit square to a rectangle.
constexpr Transform unitSquareTo(const Rect& rect) {
    return {rect.size.width, 0, 0, rect.size.height, rect.origin.x, rect.origin.y};
}

/// The image of the unit square under `place`, showing its image under `uv`.
constexpr Quad makeQuad(const Transform& place, const Transform& uv, Color color) {
    return {{
        {{place.tx, place.ty}, {uv.tx, uv.ty}, color},
        {{place.tx + place.a, place.ty + place.b}, {uv.tx + uv.a, uv.ty + uv.b}, color},
        {{place.tx + place.a + place.c, place.ty + place.b + place.d},
         {uv.tx + uv.a + uv.c, uv.ty + uv.b + uv.d},
         color},
        {{place.tx + place.c, place.ty + place.d}, {uv.tx + uv.c, uv.ty + uv.d}, color},
    }};
}

/// The `uv` of `makeQuad` that shows a whole texture upright.
inline constexpr Transform kWholeTexture{1, 0, 0, -1, 0, 1};

}  // namespace engine
