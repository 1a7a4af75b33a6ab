/*
 * Reads the outcome of a purchase from fixed fields. The amount is field 6, so a success needs 7
 * fields; the star after it reads as 0 when it is missing.
 */
#include "model/replies/BuyItemReply.h"

#include "core/Reply.h"

namespace {

enum Field { kGold = 1, kDiamonds, kKind, kMid, kBoughtToday, kAmount, kStar };

}  // namespace

BuyItemReply BuyItemReply::read(const Reply& reply) {
    return {.code = reply.code(kAmount + 1),
            .gold = reply.integer(kGold),
            .diamonds = reply.integer(kDiamonds),
            .kind = reply.integer(kKind),
            .mid = reply.integer(kMid),
            .boughtToday = reply.integer(kBoughtToday),
            .amount = reply.integer(kAmount),
            .star = reply.integer(kStar)};
}
