#pragma once

#include <optional>

#include "model/UnknownOutcome.h"

class Reply;

/// Reads the answer to a sale of gear or consumables, which carries the player's new gold total. On success the
/// account mirror takes that total, and the gold that the sale brought is returned; on failure nothing changes, and
/// since no refusal is told apart, the outcome is unknown for the `stakes`.
std::optional<int> takeSaleGold(const Reply& reply, Stake stakes);
