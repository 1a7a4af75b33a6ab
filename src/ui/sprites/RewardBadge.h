#pragma once

#include <string_view>

#include "core/EngineTypes.h"

struct Reward;

namespace ui {

/// Where the lists of prizes that draw reward badges differ from one another.
struct BadgeLook {
    /// The size of the names of gold and diamonds.
    float currencyNameSize = 8;
    /// Gold and diamonds write their amount plainly, rather than edged as on the other icons.
    bool plainCurrencyAmount = false;
    /// With a plain amount: the amount as the reward string writes it, rather than the number read from it.
    std::string_view amountText;
    /// A soul is named after the hero or soldier that it makes, in that one's colour.
    bool soulsByTarget = false;
    /// Heroes and soldiers are coloured by the star that the reward names, rather than by the unit's own, and only a
    /// star of exactly five takes the top colour.
    bool unitsByRewardStar = false;
};

/// Lays a reward into `badge` as a list of prizes shows it: the icon at three quarters, units with their level, over a
/// caption of 8 points that names heroes, soldiers and the currencies in colours of their own.
void fillRewardBadge(Node* badge, const Reward& reward, BadgeLook look);

}  // namespace ui
