#pragma once

#include <optional>

class Reply;

/// Reads the answer to a sale of gear or consumables, whose field `goldField` is the player's new gold total. On
/// success the account mirror takes that total, and the gold that the sale brought is returned; on failure nothing
/// changes, and a network failure is shown.
std::optional<int> takeSaleGold(const Reply& reply, int goldField);
