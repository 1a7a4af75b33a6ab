#pragma once

#include "ui/Handler.h"

/// What a level-up raises.
struct PlayerLimits {
    int level = 1;
    int heroes = 5;
    int soldiers = 20;
    int leadership = 30;
    int friends = 5;
    int energy = 120;

    static PlayerLimits current();
};

/// The panel that sets the limits before a level-up beside those after it.
Node* createLevelUpPanel(const PlayerLimits& before, const PlayerLimits& after, const Handler& onClose);
