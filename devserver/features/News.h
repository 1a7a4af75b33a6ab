#pragma once

#include "devserver/world/World.h"

namespace devserver {

/// Puts a lucky find on everybody's news ticker. The game words it with the text "ui_news_action" + `action`.
void announce(World& world, const Account& finder, int action, const Reward& find);

}  // namespace devserver
