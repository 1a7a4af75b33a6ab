#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

// These read the number that a text begins with: "12px" is 12, and a text without one is 0. Leading blanks and a
// sign are allowed, a number too big for the type is held to its range, and the locale plays no role.
int toInt(std::string_view text);
int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);

/// False for "", "0" and "false"; true for everything else.
bool toBool(std::string_view text);

// Readers of "{x,y}", "{w,h}" and "{{x,y},{w,h}}". A malformed text reads as zeros.
Point toPoint(std::string_view text);
Size toSize(std::string_view text);
Rect toRect(std::string_view text);

}  // namespace engine
