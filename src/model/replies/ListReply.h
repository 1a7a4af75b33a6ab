#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Reply.h"

/// The fields of a reward record, "kind,id,amount[,star]", without its optional star.
inline constexpr int kRewardFields = 3;

/// True when every record that the list's count announces came, the last one with at least `recordFields` fields: a
/// reply cut short loses its end. A list cut inside its records is no list, rather than the whole of a smaller one.
bool holdsWholeRecords(bool whole, const std::vector<std::string>& records, int recordFields);

/// The code of a reply that holds a list, its count in `countField` and each record `recordFields` fields or more
/// long. A success cut before its count, or inside its records, reads as a network failure, so that no handler takes
/// part of a list for the whole, nor pays part of what a reward list holds.
int wholeListCode(const Reply& reply, int countField, int recordFields);

/// The answer to a command whose reply is one list of records after its code: the roster's ("loadhero",
/// "loadsoldier", "loadteam"), the bag's ("loaditem", "loadconsumables"), the gear's ("loadgears"), the news
/// ("loadnews"), the friends' ("loadfriend", "loadfriendreq"), the mailbox's ("loadmail") and the reports
/// ("loadbattlefieldreport"). Each record is read by the model's record of its kind.
struct ListReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    /// The count came, whatever the code.
    bool hasCount = false;
    /// Every record that the count announces came.
    bool whole = false;
    /// As far as they came.
    std::vector<std::string> records;

    /// The code, with a success whose list was cut read as a network failure.
    int wholeCode() const { return whole || code != Reply::kSuccess ? code : Reply::kNetworkFailure; }

    static ListReply read(const Reply& reply);
};

/// The same for a list that its reader has read.
inline bool holdsWholeRecords(const ListReply& list, int recordFields) {
    return holdsWholeRecords(list.whole, list.records, recordFields);
}

/// One player who may assist, as a record of "loadassistant" gives him. Fields that the record stops before read as 0
/// or as empty text.
struct AssistantRecord {
    /// The levels of the hero's skills, the first skill first.
    static constexpr int kSkills = 3;

    /// "-1" for a built-in assistant.
    std::string uid;
    /// Unescaped, with illegal phrases masked.
    std::string nickname;
    /// Written as 1; any other value is a stranger.
    bool isFriend = false;
    /// Not read: the hero's id in its owner's roster.
    int heroId = 0;
    int mid = 0;
    int level = 0;
    /// As it came, even 0.
    int star = 0;
    std::array<int, kSkills> skillLevels{};

    static AssistantRecord read(std::string_view text);
};

/// The answer to "loadassistant": whether assistants are offered, and a record for each player who may assist.
struct AssistantsReply {
    /// Up to the hero's last skill.
    static constexpr int kRecordFields = 10;

    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    bool offered = false;
    std::vector<std::string> assistants;

    static AssistantsReply read(const Reply& reply);
    /// The reply's fields, for a list that the game makes itself.
    Reply reply() const;
};

/// The answer to "loadnewtip": a bit for each screen whose badge shows.
struct NewTipReply {
    /// A success without the mask reads as a network failure.
    int code = 0;
    int mask = 0;

    static NewTipReply read(const Reply& reply);
};

/// The records that follow the count in `countField`, as far as they came; nothing when the reply ends before the
/// count.
std::optional<std::vector<std::string>> listAt(const Reply& reply, int countField);
