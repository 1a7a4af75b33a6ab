#pragma once

#include <string>
#include <unordered_map>

#include "model/progress/StageRecord.h"

/// Today's clears and resets and the best stars of every stage. The server sends them at login, and the client keeps
/// them current from then on. Every type here is a DUNGEON_TYPE.
class StageRecordManager : public Ref {
public:
    static StageRecordManager* getInstance();
    static std::string getStageKey(int type, int chapter, int stage);

    /// From "stageId,stage,clears,resets,stars", where the id is (type - 1) * 10000 + chapter.
    void setStageRecord(const std::string& text);
    /// Never null: an unknown stage gets an empty record.
    StageRecord* getStageRecord(int type, int chapter, int stage);

    int getStageClearTimes(int type, int chapter, int stage);
    int getStageResetTimes(int type, int chapter, int stage);
    int getStageStar(int type, int chapter, int stage);

    /// Adds to today's clears.
    void clearStage(int type, int chapter, int stage, int count);
    void setStageClearTimes(int type, int chapter, int stage, int count);
    /// Forgets today's clears and stores today's resets.
    void resetStage(int type, int chapter, int stage, int resets);
    /// Never lowers the rating.
    void setStageStar(int type, int chapter, int stage, int star);

    void clear() { records_.clear(); }
    /// Every record held, by its key.
    const std::unordered_map<std::string, RefPtr<StageRecord>>& records() const { return records_; }

private:
    std::unordered_map<std::string, RefPtr<StageRecord>> records_;
};
