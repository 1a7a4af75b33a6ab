/*
 * Parses the text of an attack report, whose sixth field is a rank or an amount of gold depending
 * on the type before it. wholeFields() tells how many fields such a text must have.
 */
#include "model/pvp/BattlefieldReport.h"

#include "core/Record.h"

BattlefieldReport* BattlefieldReport::create(const std::string& nickname, int type, int state) {
    return make<BattlefieldReport>(nickname, type, state);
}

namespace {

enum ReportField { kTime, kAttackerId, kNickname, kType, kState, kRankOrGold, kWood, kStone, kRaidFields };
// A ladder record ends with its rank, which makes 6 fields; a raid has 8.
constexpr int kLadderFields = kRankOrGold + 1;

}  // namespace

BattlefieldReport* BattlefieldReport::createItemWithString(const std::string& text) {
    const Record record(text);
    BattlefieldReport* report = create(record.freeText(kNickname), record.integer(kType), record.integer(kState));
    report->time_ = record.longInteger(kTime);
    report->attackerId_ = record.integer(kAttackerId);
    // create() has already been given the type, so it can decide here how the remaining fields are
    // read.
    if (report->type_ == kLadder) {
        report->rank_ = record.integer(kRankOrGold);
    } else {
        report->gold_ = record.integer(kRankOrGold);
        report->wood_ = record.integer(kWood);
        report->stone_ = record.integer(kStone);
    }
    return report;
}

int BattlefieldReport::wholeFields(const std::string& text) {
    const Record record(text);
    // has() is asked first so that a record without a type is not taken for the ladder, whose
    // number is 0; it is measured against the 8 fields of a raid.
    return record.has(kType) && record.integer(kType) == kLadder ? kLadderFields : kRaidFields;
}

bool BattlefieldReport::init(const std::string& nickname, int type, int state) {
    nickname_ = nickname;
    type_ = type;
    state_ = state;
    return true;
}
