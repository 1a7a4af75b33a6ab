#pragma once

#include "core/EngineTypes.h"

class Consumable;

/// Where the parts of a consumable's information dialog go; the screens that show it place them differently.
struct ConsumableInfoPlacement {
    Point description;
    Point avatar;
    /// The name sits this high, plus half the description's height when `nameFollowsText`.
    Point name;
    bool nameFollowsText;
};

inline constexpr ConsumableInfoPlacement kCompactInfo{{80, 68}, {50, 68}, {80, 82}, true};
inline constexpr ConsumableInfoPlacement kBagInfo{{105, 95}, {75, 95}, {105, 110}, true};

/// Shows the dialog with the consumable's picture, name and description, as the asker's question.
void showConsumableInfo(Node* asker, Consumable* consumable, const ConsumableInfoPlacement& placement);
