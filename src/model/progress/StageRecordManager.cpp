/*
 * Keeps one record for each stage and answers how often it was cleared or reset today. Methods
 * that store a count also stamp it with the current time, and the getters return 0 when the stamp
 * is from another day, so no step is needed at midnight. Stars carry no stamp and do not expire.
 * Lookups go through getStageRecord(), so even a question about an unknown stage adds an entry to
 * records().
 */
#include "model/progress/StageRecordManager.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Record.h"
#include "engine/base/Clock.h"
#include "model/Session.h"

namespace {

constexpr int kStageIdsPerType = 10000;

// Both parts are needed, since the day of the year repeats every year.
bool isOnThisDay(int64_t time) {
    const std::tm then = Clock::localTime(time);
    const std::tm now = Clock::localTime();
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

}  // namespace

StageRecordManager* StageRecordManager::getInstance() {
    return Session::current().get<StageRecordManager>();
}

// The separators keep stages apart: 1, 12, 3 gives "1_12_3" and 11, 2, 3 gives "11_2_3", which
// would be the same without them.
std::string StageRecordManager::getStageKey(int type, int chapter, int stage) {
    return formatText("%d_%d_%d", type, chapter, stage);
}

void StageRecordManager::setStageRecord(const std::string& text) {
    enum { kStageId, kStage, kClears, kResets, kStars };
    const Record fields(text);
    // The stars are the last field, so a shorter text is dropped before any record is created or
    // changed.
    if (!fields.has(kStars)) return;

    const int stageId = fields.integer(kStageId);
    // An id of 10003 gives type 10003 / 10000 + 1 = 2 and chapter 3.
    StageRecord* record =
        getStageRecord(stageId / kStageIdsPerType + 1, stageId % kStageIdsPerType, fields.integer(kStage));
    record->setClearTimes(fields.integer(kClears));
    record->setResetTimes(fields.integer(kResets));
    record->setStar(fields.integer(kStars));
    record->setUpdateClearTime(Clock::now());
    record->setUpdateResetTime(Clock::now());
}

StageRecord* StageRecordManager::getStageRecord(int type, int chapter, int stage) {
    // The lookup inserts a null entry for a new key, and the reference lets the record be stored
    // in it without a second search.
    RefPtr<StageRecord>& record = records_[getStageKey(type, chapter, stage)];
    if (!record) {
        record = StageRecord::create();
        record->setDungeonType(type);
        record->setChapter(chapter);
        record->setStage(stage);
    }
    return record;
}

int StageRecordManager::getStageClearTimes(int type, int chapter, int stage) {
    const StageRecord* record = getStageRecord(type, chapter, stage);
    return isOnThisDay(record->getUpdateClearTime()) ? record->getClearTimes() : 0;
}

int StageRecordManager::getStageResetTimes(int type, int chapter, int stage) {
    const StageRecord* record = getStageRecord(type, chapter, stage);
    return isOnThisDay(record->getUpdateResetTime()) ? record->getResetTimes() : 0;
}

int StageRecordManager::getStageStar(int type, int chapter, int stage) {
    return getStageRecord(type, chapter, stage)->getStar();
}

void StageRecordManager::clearStage(int type, int chapter, int stage, int count) {
    // The sum starts from the getter, not from the stored count: 4 clears of yesterday plus 1 now
    // make 1, not 5.
    setStageClearTimes(type, chapter, stage, getStageClearTimes(type, chapter, stage) + count);
}

void StageRecordManager::setStageClearTimes(int type, int chapter, int stage, int count) {
    StageRecord* record = getStageRecord(type, chapter, stage);
    record->setClearTimes(count);
    record->setUpdateClearTime(Clock::now());
}

void StageRecordManager::resetStage(int type, int chapter, int stage, int resets) {
    StageRecord* record = getStageRecord(type, chapter, stage);
    // The clear time needs no new stamp, because a count of 0 reads as 0 on whatever day it was
    // stamped.
    record->setClearTimes(0);
    record->setResetTimes(resets);
    record->setUpdateResetTime(Clock::now());
}

void StageRecordManager::setStageStar(int type, int chapter, int stage, int star) {
    StageRecord* record = getStageRecord(type, chapter, stage);
    record->setStar(std::max(record->getStar(), star));
}
