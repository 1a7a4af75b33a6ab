#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

// How containers read an element as a plain value. A String and an Integer convert to each other's kind of number;
// null and every other object read as empty text or 0.
const std::string& textOf(const Ref* object);
int integerOf(const Ref* object);
int64_t longIntegerOf(const Ref* object);
float numberOf(const Ref* object);
bool flagOf(const Ref* object);

}  // namespace engine
