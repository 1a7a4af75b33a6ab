#pragma once

#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty. A broken sequence gives kReplacement.
char32_t take(std::string_view& text);

}  // namespace engine::utf8
