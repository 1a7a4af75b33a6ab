#pragma once

namespace engine {

// The numbers are those of layout files and scripts.
enum class HAlign { kLeft = 0, kCenter = 1, kRight = 2 };
enum class VAlign { kTop = 0, kCenter = 1, kBottom = 2 };

}  // namespace engine
