#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/replies/BaseReplies.h"

class Reply;

// What the screens of bases do with their answers.

/// Stores the player's totals of the five resources and announces the change.
void storeResources(const BaseResources& resources);

/// Who reads the player's own base: the hub keeps its protection from loot, the editor leaves that to the hub.
enum class BaseReader { kHub, kEditor };

/// Stores the defence team, the castle level, the resources and, for the hub, the protection of a reply that
/// describes the player's own base, and gives its building records. A failure changes nothing; only that of the
/// network is shown.
std::optional<std::vector<std::string>> acceptOwnBase(const Reply& reply, BaseReader reader);
