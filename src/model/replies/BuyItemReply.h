#pragma once

class Reply;

/// The answer to "buyitem": the purse after paying, the goods, and how many of them were bought today.
struct BuyItemReply {
    /// A success cut before the amount reads as a network failure; the star may be missing.
    int code = 0;
    int gold = 0;
    int diamonds = 0;
    /// An ITEM_TYPE, its configuration id, the amount and, for a unit, its star.
    int kind = 0;
    int mid = 0;
    int boughtToday = 0;
    int amount = 0;
    int star = 0;

    static BuyItemReply read(const Reply& reply);
};
