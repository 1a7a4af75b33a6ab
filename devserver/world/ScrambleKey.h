#pragma once

#include <string_view>

namespace devserver {

/// The key that the game's ".conf" tables are XORed with. It is the game's: the server reads the same files.
inline constexpr std::string_view kScrambleKey = "q7Hv2LxN9cRb4WzK8mTf1YgD5sPj3EuA6nVk0BhC-rXw+ZeM";
static_assert(kScrambleKey.size() == 48);

}  // namespace devserver
