#pragma once

#include "core/EngineTypes.h"

class Consumable;

/// Where the parts of a consumable's information dialog go and how its text is coloured; the screens that show it
/// differ.
struct ConsumableInfoPlacement {
    Point description;
    Point avatar;
    /// The name sits this high, plus half the description's height when `nameFollowsText`.
    Point name;
    bool nameFollowsText;
    Color textColor;
};

inline constexpr Color kInfoTextBrown{99, 59, 40};
inline constexpr ConsumableInfoPlacement kCompactInfo{{80, 68}, {50, 68}, {80, 93}, false, color::kWhite};
inline constexpr ConsumableInfoPlacement kBagInfo{{105, 95}, {75, 95}, {105, 110}, true, kInfoTextBrown};

/// Shows the dialog with the consumable's picture, name and description, as the asker's question.
void showConsumableInfo(Node* asker, Consumable* consumable, const ConsumableInfoPlacement& placement);
