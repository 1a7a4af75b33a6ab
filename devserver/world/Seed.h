#pragma once

#include "devserver/world/World.h"

namespace devserver {

/// Gives a new player what the tutorial takes for granted.
void createCharacter(World& world, Account& account, const std::string& nickname);

/// Fills an empty world with `veteran` and the rivals.
void seedWorld(World& world);

}  // namespace devserver
