#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace board {

/// A sprite that repeats the frames PREFIX0.png, PREFIX1.png and so on; it stays empty when there are none.
Sprite* loopingSprite(const std::string& prefix, Point anchor, Point position = {});

}  // namespace board
