#pragma once

#include <optional>
#include <string>
#include <vector>

class Record;
class Reply;

// What the replies about bases have in common.

/// Honour, gold, diamonds, wood and stone.
inline constexpr int kResourceFields = 5;

/// The list whose count is in `field`, which moves on past it; nothing unless all of it arrived.
std::optional<std::vector<std::string>> takeWholeList(const Record& reply, int& field);

/// Stores the player's totals of the five resources and announces the change.
void storeResources(const Record& reply, int firstField);

/// Stores the defence team, the castle level, the protection and the resources of a reply that describes the player's
/// own base, and gives its building records. A failure changes nothing; only that of the network is shown.
std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply);
