#include "model/replies/SocialReplies.h"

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

}  // namespace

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
