#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t {
    kZero,
    kOne,
    kSourceAlpha,
    kOneMinusSourceAlpha,
    kDestinationAlpha,
    kOneMinusDestinationAlpha,
};

/// result = drawn colour × source + colour underneath × destination. All colours are premultiplied by their alpha.
struct BlendFunc {
    BlendFactor source = BlendFactor::kOne;
    BlendFactor destination = BlendFactor::kOneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc normal() { return {}; }
    static constexpr BlendFunc additive() { return {BlendFactor::kOne, BlendFactor::kOne}; }
    /// Makes a render target transparent wherever the drawn picture is opaque.
    static constexpr BlendFunc erase() { return {BlendFactor::kZero, BlendFactor::kOneMinusSourceAlpha}; }
};

}  // namespace engine
