#pragma once

#include <cstdint>

#include "core/EngineTypes.h"

/// The player's history on one stage. Each count belongs to the device's calendar day of its update time.
class StageRecord : public Ref {
public:
    static StageRecord* create() { return engine::construct<StageRecord>(); }

    PROPERTY(int, DungeonType, dungeonType_, 0);
    PROPERTY(int, Chapter, chapter_, 0);
    PROPERTY(int, Stage, stage_, 0);
    PROPERTY(int64_t, UpdateClearTime, updateClearTime_, 0);
    PROPERTY(int64_t, UpdateResetTime, updateResetTime_, 0);
    PROPERTY(int, ClearTimes, clearTimes_, 0);
    PROPERTY(int, ResetTimes, resetTimes_, 0);
    PROPERTY(int, Star, star_, 0);
};
