/*
 * Reads the gold total after a sale, requiring two fields of a success: the code and the total.
 */
#include "model/replies/SaleReply.h"

#include "core/Reply.h"

namespace {

enum Field { kGold = 1 };

}  // namespace

SaleReply SaleReply::read(const Reply& reply) {
    return {.code = reply.code(kGold + 1), .gold = reply.integer(kGold)};
}
