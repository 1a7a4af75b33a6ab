/*
 * Reads today's count of energy refills from field 1, so a success needs two fields.
 */
#include "model/replies/BuyEnergyReply.h"

#include "core/Reply.h"

namespace {

enum Field { kPurchasesToday = 1 };

}  // namespace

BuyEnergyReply BuyEnergyReply::read(const Reply& reply) {
    return {.code = reply.code(kPurchasesToday + 1), .purchasesToday = reply.integer(kPurchasesToday)};
}
