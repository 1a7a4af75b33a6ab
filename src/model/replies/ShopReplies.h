#pragma once

#include <cstdint>
#include <vector>

class Reply;

// The shop's lists. Each reads a success cut before its count, or inside its records, as a network failure.

/// "loadfreesummontime": the seconds until each free summon, gold's first.
struct FreeSummonTimeReply {
    int code = 0;
    int sparkSeconds = 0;
    int diamondSeconds = 0;

    static FreeSummonTimeReply read(const Reply& reply);
};

/// "loadbuyrecord": how many of each of the goods were bought today.
struct BuyRecordReply {
    struct Bought {
        int goods = 0;
        int times = 0;

        bool operator==(const Bought&) const = default;
    };

    int code = 0;
    std::vector<Bought> bought;

    static BuyRecordReply read(const Reply& reply);
};

/// "loadsecretshop": the diamonds, the seconds that the merchant stays, when he renews his offers, and the offers.
struct SecretShopReply {
    struct Offer {
        int id = 0;
        /// An ITEM_TYPE, its configuration id, and the amount.
        int kind = 0;
        int mid = 0;
        int gold = 0;
        int diamonds = 0;
        bool bought = false;
        int amount = 0;

        bool operator==(const Offer&) const = default;
    };

    int code = 0;
    int diamonds = 0;
    int staySeconds = 0;
    int64_t renewsAt = 0;
    std::vector<Offer> offers;

    static SecretShopReply read(const Reply& reply);
};
