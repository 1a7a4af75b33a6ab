/*
 * Reads one answer whose third field is either a number or a chest's prize.
 */
#include "model/replies/UseConsumableReply.h"

#include "core/Reply.h"

namespace {

enum Field { kMid = 1, kRemaining, kOutcome };

}  // namespace

UseConsumableReply UseConsumableReply::read(const Reply& reply) {
    // Field 3 is read both ways here.
    return {.code = reply.code(kOutcome + 1),
            .mid = reply.integer(kMid),
            .remaining = reply.integer(kRemaining),
            .outcome = reply.integer(kOutcome),
            .prize = Reward::parse(reply.text(kOutcome))};
}
