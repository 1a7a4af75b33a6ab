/*
 * Reads the honour shop's two answers: one exchange, in fixed fields, and the state of the offers,
 * as a list of records.
 */
#include "model/replies/HonorReplies.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

enum ExchangeField { kHonor = 1, kIndex, kToday, kTotal };
enum StatusField { kOfferCount = 1 };
// `kOfferFields` follows the last field and so equals their number, 3, which is the shortest whole
// record.
enum OfferField { kOfferIndex, kOfferToday, kOfferTotal, kOfferFields };

}  // namespace

HonorExchangeReply HonorExchangeReply::read(const Reply& reply) {
    return {.code = reply.code(kTotal + 1),
            .honor = reply.integer(kHonor),
            .index = reply.integer(kIndex),
            .today = reply.integer(kToday),
            .total = reply.integer(kTotal)};
}

HonorStatusReply HonorStatusReply::read(const Reply& reply) {
    HonorStatusReply status{.code = wholeListCode(reply, kOfferCount, kOfferFields)};
    for (const std::string& text : reply.list(kOfferCount)) {
        const Record offer(text);
        // The values go in by position, so their order must match that of the members of `Offer`.
        // "3,1,7" is offer 3, taken once today and 7 times in all.
        status.offers.push_back({offer.integer(kOfferIndex), offer.integer(kOfferToday), offer.integer(kOfferTotal)});
    }
    return status;
}
