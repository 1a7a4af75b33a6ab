/*
 * Builds an arena entry from its record.
 */
#include "model/social/PvPUnit.h"

#include "core/Record.h"

PvPUnit* PvPUnit::createPvPUnitWithString(const std::string& text) {
    enum { kUid, kNickname, kLevel, kHeroMid, kHeroStar, kHeroLevel, kRanking };
    const Record fields(text);
    // The ranking comes last in the record but first in the constructor, and here the hero's star
    // precedes its level.
    return construct<PvPUnit>(fields.integer(kRanking), fields.text(kUid), fields.freeText(kNickname),
                              fields.integer(kLevel), fields.integer(kHeroMid), fields.integer(kHeroStar),
                              fields.integer(kHeroLevel));
}
