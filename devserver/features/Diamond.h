#pragma once

#include "devserver/world/World.h"

namespace devserver::diamond {

/// Refuses a battle against any boss but the wanted one, during the cool-down, and once the day is finished.
void requireOpen(World& world, Account& player, int stage);
/// Uses up a challenge, won or lost. The day's last one pays the bounty.
void finishChallenge(World& world, Account& player, bool won);

}  // namespace devserver::diamond
