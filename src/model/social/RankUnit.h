#pragma once

#include "model/social/RankedPlayer.h"

/// One entry of the trial ranking.
class RankUnit : public RankedPlayer {
public:
    RankUnit(int ranking, const std::string& uid, const std::string& nickname, int level, int record, int time,
             int heroMid, int heroStar, int heroLevel);
    /// From "uid,nickname,level,record,time,heroMid,heroLevel,heroStar".
    static RankUnit* createRankUnitWithString(int ranking, const std::string& text);

    /// The best floor, and the time that settles ties.
    PROPERTY(int, Record, record_, 0);
    PROPERTY(int, Time, time_, 0);
};
