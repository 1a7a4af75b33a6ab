#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Reply;

/// The answer to "loaduser": the account's figures, any number of stage records, and after them today's refills, the
/// team and the activities on offer. A success that ends before the team reads as a network failure.
struct LoadUserReply {
    int code = 0;
    int uid = 0;
    std::string nickname;
    int level = 0;
    int exp = 0;
    int energy = 0;
    int gold = 0;
    int diamonds = 0;
    int honor = 0;
    int vip = 0;
    int recharged = 0;
    /// When the energy last recovered, on the server's clock.
    int64_t lastRecovery = 0;
    int64_t activeHero = 0;
    /// The soldiers of the team, as the server joins them.
    std::string activeSoldiers;
    int normalChapter = 0;
    int normalStage = 0;
    int eliteChapter = 0;
    int eliteStage = 0;
    int64_t serverTime = 0;
    int energyReceived = 0;
    int energySent = 0;
    int heroExpansions = 0;
    int soldierExpansions = 0;
    int friendExpansions = 0;
    /// How far the tutorial has come.
    int guideRecord = 0;
    /// One record for each stage played.
    std::vector<std::string> stageRecords;
    int energyPurchases = 0;
    int64_t teamId = 0;
    /// Each "id,end" or "id,begin,end"; nothing when the reply ends before their count.
    std::optional<std::vector<std::string>> activities;

    static LoadUserReply read(const Reply& reply);
};
