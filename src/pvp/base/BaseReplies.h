#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/replies/BaseReplies.h"

class Reply;

// What the screens of bases do with their answers.

/// Stores the player's totals of the five resources and announces the change.
void storeResources(const BaseResources& resources);

/// Stores the defence team, the castle level, the protection and the resources of a reply that describes the player's
/// own base, and gives its building records. A failure changes nothing; only that of the network is shown.
std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply);
