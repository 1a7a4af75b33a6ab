#pragma once

class Reply;

/// The answer to a sale of heroes, soldiers, gear or consumables ("sellhero", "sellsoldier", "sellgears",
/// "sellconsumable"): the gold total after it.
struct SaleReply {
    /// A success without the total reads as a network failure.
    int code = 0;
    int gold = 0;

    static SaleReply read(const Reply& reply);
};
