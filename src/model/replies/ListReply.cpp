/*
 * Reads replies that carry a list, and holds the checks that other readers use to tell a whole
 * list from a cut one. `wholeListCode` first lets `Reply::code` check that the count came, then
 * `holdsWholeRecords` judges the records, and a success that fails either check becomes a network
 * failure. `ListReply` instead reports the count, the records and their wholeness separately and
 * leaves the choice to its caller.
 */
#include "model/replies/ListReply.h"

#include "core/Commands.h"
#include "model/replies/ReplyText.h"

namespace {

enum ListField { kCount = 1 };
enum AssistantsField { kOffered = 1, kAssistantCount };
enum AssistantField { kUid, kNickname, kIsFriend, kHeroId, kMid, kLevel, kStar, kFirstSkillLevel };
enum NewTipField { kMask = 1 };

// Ties the record's required length to its layout: the skill levels start at field 7 and there are
// 3, which makes 10.
static_assert(kFirstSkillLevel + AssistantRecord::kSkills == AssistantsReply::kRecordFields);

}  // namespace

ListReply ListReply::read(const Reply& reply) {
    return {.code = reply.code(kCount + 1),
            .hasCount = reply.has(kCount),
            .whole = reply.holdsWholeList(kCount),
            .records = reply.list(kCount)};
}

AssistantsReply AssistantsReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kAssistantCount, kRecordFields),
            .offered = reply.flag(kOffered),
            .assistants = reply.list(kAssistantCount)};
}

AssistantRecord AssistantRecord::read(std::string_view text) {
    const Record record(text);
    AssistantRecord assistant{.uid = record.text(kUid),
                              .nickname = record.freeText(kNickname),
                              .isFriend = record.integer(kIsFriend) == 1,
                              .heroId = record.integer(kHeroId),
                              .mid = record.integer(kMid),
                              .level = record.integer(kLevel),
                              .star = record.integer(kStar)};
    // Reads fields 7, 8 and 9.
    for (int skill = 0; skill < kSkills; ++skill)
        assistant.skillLevels[skill] = record.integer(kFirstSkillLevel + skill);
    return assistant;
}

// The reverse of `read`: it uses the same field numbers, so the reply made here reads back as the
// same list.
Reply AssistantsReply::reply() const {
    return Reply::parse(ReplyText(commands::kLoadAssistant, code)
                            .put(kOffered, offered ? 1 : 0)
                            .putList(kAssistantCount, assistants)
                            .content());
}

NewTipReply NewTipReply::read(const Reply& reply) {
    return {.code = reply.code(kMask + 1), .mask = reply.integer(kMask)};
}

bool holdsWholeRecords(bool whole, const std::vector<std::string>& records, int recordFields) {
    // An empty list has no last record, so it must be tested before `back()`. With 3 fields
    // required, a last record of "1,6" fails even though the number of records is right.
    return whole && (records.empty() || Record(records.back()).size() >= recordFields);
}

int wholeListCode(const Reply& reply, int countField, int recordFields) {
    const int code = reply.code(countField + 1);
    // The server's own refusals return here unchanged, since such a reply need not carry a list.
    if (code != Reply::kSuccess) return code;
    return holdsWholeRecords(reply.holdsWholeList(countField), reply.list(countField), recordFields)
               ? code
               : Reply::kNetworkFailure;
}

std::optional<std::vector<std::string>> listAt(const Reply& reply, int countField) {
    // Keeps a reply without a count apart from one whose count is 0, which gives an empty list.
    if (!reply.has(countField)) return std::nullopt;
    return reply.list(countField);
}
