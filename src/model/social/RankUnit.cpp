/*
 * Builds an entry of the trial ranking, adding the record and its time to what every ranked player
 * has.
 */
#include "model/social/RankUnit.h"

#include "core/Record.h"

RankUnit::RankUnit(int ranking, const std::string& uid, const std::string& nickname, int level, int record, int time,
                   int heroMid, int heroStar, int heroLevel)
    : RankedPlayer(ranking, uid, nickname, level, heroMid, heroStar, heroLevel), record_(record), time_(time) {}

RankUnit* RankUnit::createRankUnitWithString(int ranking, const std::string& text) {
    enum { kUid, kNickname, kLevel, kRecord, kTime, kHeroMid, kHeroLevel, kHeroStar };
    const Record fields(text);
    // The record gives the hero's level before its star, while the constructor takes the star
    // first. Both are integers, so a swap would compile unnoticed.
    return construct<RankUnit>(ranking, fields.text(kUid), fields.freeText(kNickname), fields.integer(kLevel),
                               fields.integer(kRecord), fields.integer(kTime), fields.integer(kHeroMid),
                               fields.integer(kHeroStar), fields.integer(kHeroLevel));
}
