#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

/// Shows one of the player's teams; a swipe brings the next.
class TeamSwitchBox : public Layer {
public:
    /// Mode 0 starts on the current team, and mode 1 on the one that defends the base.
    static TeamSwitchBox* create(int mode);

    /// Chooses the team by the mode again, and shows it.
    void refresh();
    int getTeamIndex() const { return teamIndex_; }

private:
    int teamIndex_ = 0;
};
