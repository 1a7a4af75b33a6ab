#pragma once

#include "devserver/world/World.h"

namespace devserver {

/// Tells the assistant list who the player's friends are; without it everyone is a stranger.
inline bool (*isFriendOf)(Account& player, const Account& other) = nullptr;

}  // namespace devserver
