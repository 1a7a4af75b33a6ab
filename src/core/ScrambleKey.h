#pragma once

#include <string_view>

/// The key that ".conf" tables are XORed with. It keeps casual eyes out and is no secret.
/// The data build reads it from this file, so it must stay one string literal without escapes.
inline constexpr std::string_view kScrambleKey = "q7Hv2LxN9cRb4WzK8mTf1YgD5sPj3EuA6nVk0BhC-rXw+ZeM";
static_assert(kScrambleKey.size() == 48);
