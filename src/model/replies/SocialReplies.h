#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Reply;

// The answers of the friends' screens. The records of friends and players are read by `Friend`.

/// "instantsendenergy": the friends' list after energy went to each.
struct SendAllEnergyReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    /// Every friend that the count announces came.
    bool whole = false;
    std::vector<std::string> friends;

    static SendAllEnergyReply read(const Reply& reply);
};

/// "instantacceptenergy": the energy after every gift was taken, and the friends' list after it.
struct AcceptAllEnergyReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    int energy = 0;
    /// Every friend that the count announces came.
    bool whole = false;
    std::vector<std::string> friends;

    static AcceptAllEnergyReply read(const Reply& reply);
};

/// "loadrecommendfriend": players whom the player might befriend.
struct RecommendedPlayersReply {
    /// A success cut before its count reads as a network failure.
    int code = 0;
    std::vector<std::string> players;

    static RecommendedPlayersReply read(const Reply& reply);
};

/// One team of another player's profile: kind, level and star of the hero and then of each soldier.
struct ProfileTeam {
    struct Member {
        int mid = 0;
        int level = 0;
        int star = 0;
    };
    static constexpr int kSoldiers = 4;

    /// The record reaches at least the third soldier's star; a shorter one shows no team.
    bool complete = false;
    Member hero;
    /// Up to four, each one that came whole, in order.
    std::vector<Member> soldiers;

    static ProfileTeam read(std::string_view text);
};

/// "loaduserbyid": another player's profile, leading hero and teams.
struct PlayerProfileReply {
    int code = 0;
    /// The reply, whatever its code, holds every field up to the leading hero's star; the profile alone needs fewer.
    bool whole = false;
    /// Unescaped, with illegal phrases masked.
    std::string nickname;
    int level = 0;
    /// The level as it came, for showing.
    std::string levelText;
    int vip = 0;
    int power = 0;
    int64_t activeTime = 0;
    std::string arenaRank;
    std::string trialRank;
    int heroMid = 0;
    int heroLevel = 0;
    int heroStar = 0;
    /// A record for each team, as far as they came: kind, level and star of the hero and then of each soldier.
    std::vector<std::string> teams;

    static PlayerProfileReply read(const Reply& reply);
};
