/*
 * Turns the numbered fields of a server answer into the plain structs of the trial tower and the
 * diamond hunt. Each reader hands the reply's code check the number of fields that a success must
 * have, then picks its values by index.
 */
#include "model/replies/TowerReplies.h"

#include "core/Reply.h"

namespace {

// Index 0 is not read here but does count, so the number of fields is the last index plus one: 4 +
// 1 = 5 for the progress.
enum ProgressField { kProgressFloor = 1, kProgressRecord, kSecondsLeft, kProgressResets };
enum InstantField { kInstantSeconds = 1 };
enum ResetField { kResetFloor = 1, kResetRecord, kResetsLeft };
enum HuntField { kStage = 1, kChallengesUsed, kFreeRefreshUsed, kBounty, kCooldown, kDiamonds };

// Both hunt answers share fields 1 to 5, and `fieldCount` tells them apart: 6 without the
// diamonds, 7 with them. After a count of 6, `diamonds` means nothing.
DiamondHuntReply readHunt(const Reply& reply, int fieldCount) {
    return {.code = reply.code(fieldCount),
            .stage = reply.integer(kStage),
            .challengesUsed = reply.integer(kChallengesUsed),
            .freeRefreshUsed = reply.integer(kFreeRefreshUsed) != 0,
            .bounty = reply.integer(kBounty),
            .cooldown = reply.integer(kCooldown),
            .diamonds = reply.integer(kDiamonds)};
}

}  // namespace

TrialProgressReply TrialProgressReply::read(const Reply& reply) {
    return {.code = reply.code(kProgressResets + 1),
            .floor = reply.integer(kProgressFloor),
            .record = reply.integer(kProgressRecord),
            .secondsLeft = reply.integer(kSecondsLeft),
            .resetsLeft = reply.integer(kProgressResets)};
}

InstantTrialReply InstantTrialReply::read(const Reply& reply) {
    return {.code = reply.code(kInstantSeconds + 1), .seconds = reply.integer(kInstantSeconds)};
}

ResetTrialReply ResetTrialReply::read(const Reply& reply) {
    return {.code = reply.code(kResetsLeft + 1),
            .floor = reply.integer(kResetFloor),
            .record = reply.integer(kResetRecord),
            .resetsLeft = reply.integer(kResetsLeft)};
}

DiamondHuntReply DiamondHuntReply::read(const Reply& reply) {
    return readHunt(reply, kCooldown + 1);
}

DiamondHuntReply DiamondHuntReply::readRefresh(const Reply& reply) {
    return readHunt(reply, kDiamonds + 1);
}
