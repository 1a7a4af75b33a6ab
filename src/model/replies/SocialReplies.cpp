/*
 * Reads the replies of the friends' screens and the teams inside a player's profile. The list
 * replies put completeness in `whole` beside the code, except the recommended players, whose list
 * is simply taken as it came. Profile teams are handled in two steps: `PlayerProfileReply::read`
 * keeps each team as raw text, and `ProfileTeam::read` splits such a text into members.
 */
#include "model/replies/SocialReplies.h"

#include "core/Record.h"
#include "core/Reply.h"

namespace {

enum SendAllField { kSentFriendCount = 1 };
enum AcceptAllField { kAcceptedEnergy = 1, kAcceptedFriendCount };
enum RecommendedField { kPlayerCount = 1 };
enum ProfileField {
    kNickname = 1,
    kLevel,
    kVip,
    kPower,
    kActiveTime,
    kArenaRank,
    kTrialRank,
    kHeroMid,
    kHeroLevel,
    kHeroStar,
    kFirstTeam,
};
enum TeamMemberField { kMemberMid, kMemberLevel, kMemberStar, kMemberFields };
/// The hero and three soldiers.
constexpr int kCompleteTeamFields = 4 * kMemberFields;

}  // namespace

ProfileTeam ProfileTeam::read(std::string_view text) {
    const Record record(text);
    const auto member = [&](int first) -> Member {
        return {.mid = record.integer(first + kMemberMid),
                .level = record.integer(first + kMemberLevel),
                .star = record.integer(first + kMemberStar)};
    };
    // The hero is read even from a short record, so `complete` has to be checked before the team
    // is shown.
    ProfileTeam team{.complete = record.size() >= kCompleteTeamFields, .hero = member(0)};
    for (int slot = 0; slot < kSoldiers; ++slot) {
        // The hero takes fields 0 to 2, so the soldiers begin at 3, 6, 9 and 12.
        const int first = kMemberFields * (slot + 1);
        // The star is a member's last field, so its presence means the member came whole. A record
        // of 13 fields is complete, but its fourth soldier, whose star would be at 14, is left
        // out.
        if (!record.has(first + kMemberStar)) break;
        team.soldiers.push_back(member(first));
    }
    return team;
}

SendAllEnergyReply SendAllEnergyReply::read(const Reply& reply) {
    return {.code = reply.code(kSentFriendCount + 1),
            .whole = reply.holdsWholeList(kSentFriendCount),
            .friends = reply.list(kSentFriendCount)};
}

AcceptAllEnergyReply AcceptAllEnergyReply::read(const Reply& reply) {
    return {.code = reply.code(kAcceptedFriendCount + 1),
            .energy = reply.integer(kAcceptedEnergy),
            .whole = reply.holdsWholeList(kAcceptedFriendCount),
            .friends = reply.list(kAcceptedFriendCount)};
}

RecommendedPlayersReply RecommendedPlayersReply::read(const Reply& reply) {
    return {.code = reply.code(kPlayerCount + 1), .players = reply.list(kPlayerCount)};
}

PlayerProfileReply PlayerProfileReply::read(const Reply& reply) {
    // The code is taken with no minimum length; a reply of 11 fields, up to the hero's star at 10,
    // sets `whole`.
    PlayerProfileReply profile{.code = reply.code(),
                               .whole = reply.size() >= kFirstTeam,
                               .nickname = reply.freeText(kNickname),
                               .level = reply.integer(kLevel),
                               .levelText = reply.text(kLevel),
                               .vip = reply.integer(kVip),
                               .power = reply.integer(kPower),
                               .activeTime = reply.longInteger(kActiveTime),
                               .arenaRank = reply.text(kArenaRank),
                               .trialRank = reply.text(kTrialRank),
                               .heroMid = reply.integer(kHeroMid),
                               .heroLevel = reply.integer(kHeroLevel),
                               .heroStar = reply.integer(kHeroStar)};
    for (int field = kFirstTeam; field < reply.size(); ++field) profile.teams.push_back(reply.text(field));
    return profile;
}
