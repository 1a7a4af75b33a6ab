#pragma once

#include "model/social/RankedPlayer.h"

/// One entry of the arena ranking or of a list of opponents.
class PvPUnit : public RankedPlayer {
public:
    using RankedPlayer::RankedPlayer;
    /// From "uid,nickname,level,heroMid,heroStar,heroLevel,ranking".
    static PvPUnit* createPvPUnitWithString(const std::string& text);
};
