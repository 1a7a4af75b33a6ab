/*
 * Converts a summon's result both ways: `read` takes a reply apart, and `text` lays the same
 * values out again as a reply. Both use the same position enums, so a change to these moves
 * reading and writing together.
 */
#include "model/replies/SummonReply.h"

#include "core/Commands.h"
#include "core/Reply.h"
#include "model/ListReplies.h"
#include "model/replies/ReplyText.h"

namespace {

enum Field { kGold = 1, kDiamonds, kDrawCount };
enum DrawField { kKind, kId, kLevel, kStar, kDrawFields };

}  // namespace

SummonReply SummonReply::read(const Reply& reply) {
    SummonReply summon;
    summon.code = reply.code(kDrawCount + 1);
    summon.gold = reply.integer(kGold);
    summon.diamonds = reply.integer(kDiamonds);
    // Completeness covers the number of draws and the four fields of each, and is kept apart from
    // the code.
    summon.whole = holdsWholeRecords(
        ListReply{.whole = reply.holdsWholeList(kDrawCount), .records = reply.list(kDrawCount)}, kDrawFields);
    for (const std::string& text : reply.list(kDrawCount)) {
        // Empty records are passed over, so `draws` can be shorter than the announced count.
        if (text.empty()) continue;
        const Record record(text);
        summon.draws.push_back(
            {record.integer(kKind), record.integer(kId), record.integer(kLevel), record.integer(kStar)});
    }
    return summon;
}

// The game's own summons have always ended their last draw with a separator.
std::string SummonReply::text() const {
    std::vector<std::string> records;
    for (const Draw& draw : draws) {
        // The vector is sized first so that each value can be set by its position.
        std::vector<int64_t> fields(kDrawFields);
        fields[kKind] = draw.kind;
        fields[kId] = draw.mid;
        fields[kLevel] = draw.level;
        fields[kStar] = draw.star;
        records.push_back(ReplyText::record(fields));
    }
    return ReplyText(commands::kSummon, code)
        .put(kGold, gold)
        .put(kDiamonds, diamonds)
        .putList(kDrawCount, records)
        .text(true);
}
