#pragma once

#include "core/EngineTypes.h"
#include "core/GameTypes.h"

/// The measures and colours that the screens share.
namespace ui {

inline constexpr const char* kFont = kGameFont;
/// Screens are laid out in an area of this size, centred in the window.
inline constexpr Size kDesignSize{320, 480};

/// Text on light panels.
inline constexpr Color kBrown{99, 59, 40};
/// Text on buttons and dark panels.
inline constexpr Color kCream{255, 248, 232};
/// Amounts and emphasis on dark panels.
inline constexpr Color kGold{255, 246, 0};
/// The outline that keeps light text readable on any picture.
inline constexpr Color kOutline{48, 28, 24};

/// The child of a tab that shows while the tab is selected.
inline constexpr int kTabHighlightTag = 1;

}  // namespace ui
