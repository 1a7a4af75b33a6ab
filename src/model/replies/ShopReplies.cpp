/*
 * Reads the shop's timers, purchase records and merchant's offers. The two lists work alike:
 * `wholeListCode` judges the count and the length of the records, then each record is split and
 * its fields are picked by position. The closing entry of each record enum is the number of fields
 * before it, and so serves as the required length.
 */
#include "model/replies/ShopReplies.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

enum FreeSummonField { kSparkSeconds = 1, kDiamondSeconds };
enum BuyRecordField { kBoughtCount = 1 };
enum BoughtField { kBoughtGoods, kBoughtTimes, kBoughtFields };
enum SecretShopField { kMerchantDiamonds = 1, kStay, kRenewal, kOfferCount };
enum OfferField {
    kOfferId,
    kOfferKind,
    kOfferMid,
    kOfferGold,
    kOfferDiamonds,
    kOfferBought,
    kOfferAmount,
    kOfferFields
};

}  // namespace

FreeSummonTimeReply FreeSummonTimeReply::read(const Reply& reply) {
    return {.code = reply.code(kDiamondSeconds + 1),
            .sparkSeconds = reply.integer(kSparkSeconds),
            .diamondSeconds = reply.integer(kDiamondSeconds)};
}

BuyRecordReply BuyRecordReply::read(const Reply& reply) {
    BuyRecordReply record{.code = wholeListCode(reply, kBoughtCount, kBoughtFields)};
    for (const std::string& text : reply.list(kBoughtCount)) {
        const Record bought(text);
        // The values are matched to `Bought` by order, so its members must stay goods first, then
        // times.
        record.bought.push_back({bought.integer(kBoughtGoods), bought.integer(kBoughtTimes)});
    }
    return record;
}

SecretShopReply SecretShopReply::read(const Reply& reply) {
    SecretShopReply shop{.code = wholeListCode(reply, kOfferCount, kOfferFields),
                         .diamonds = reply.integer(kMerchantDiamonds),
                         .staySeconds = reply.integer(kStay),
                         .renewsAt = reply.longInteger(kRenewal)};
    // Offers follow their count at 4, so the first is at 5. The loop runs whatever the code is,
    // and after a cut reply `offers` may hold just a part of the list.
    for (const std::string& text : reply.list(kOfferCount)) {
        const Record offer(text);
        shop.offers.push_back({.id = offer.integer(kOfferId),
                               .kind = offer.integer(kOfferKind),
                               .mid = offer.integer(kOfferMid),
                               .gold = offer.integer(kOfferGold),
                               .diamonds = offer.integer(kOfferDiamonds),
                               .bought = offer.flag(kOfferBought),
                               .amount = offer.integer(kOfferAmount)});
    }
    return shop;
}
