/*
 * Reads the replies to strengthening a unit or a skill. Gold is the last field in each of them, so
 * asking for it also makes sure of the fields before it. Without that check, a cut success would
 * read as a purse of 0 gold.
 */
#include "model/replies/GrowthReplies.h"

#include "core/Reply.h"

namespace {

enum ExpUpField { kExpUpLevel = 1, kExpUpExp, kExpUpGold };
enum EnhanceField { kEnhanceStar = 1, kEnhanceGold };
enum SkillUpField { kSkillLevel = 1, kSkillGold };
enum SoulMergeField { kMergeGold = 1 };

}  // namespace

ExpUpReply ExpUpReply::read(const Reply& reply) {
    // Gold is field 3 here, so a success needs 4 fields.
    return {.code = reply.code(kExpUpGold + 1),
            .level = reply.integer(kExpUpLevel),
            .exp = reply.integer(kExpUpExp),
            .gold = reply.integer(kExpUpGold)};
}

EnhanceReply EnhanceReply::read(const Reply& reply) {
    return {
        .code = reply.code(kEnhanceGold + 1), .star = reply.integer(kEnhanceStar), .gold = reply.integer(kEnhanceGold)};
}

SoulMergeReply SoulMergeReply::read(const Reply& reply) {
    return {.code = reply.code(kMergeGold + 1), .gold = reply.integer(kMergeGold)};
}

SkillUpReply SkillUpReply::read(const Reply& reply) {
    return {.code = reply.code(kSkillGold + 1), .level = reply.integer(kSkillLevel), .gold = reply.integer(kSkillGold)};
}
