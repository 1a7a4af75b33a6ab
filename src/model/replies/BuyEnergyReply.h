#pragma once

class Reply;

/// The answer to "buyenergy": the energy is full, and the server counts today's refills.
struct BuyEnergyReply {
    /// A success cut before the count reads as a network failure.
    int code = 0;
    int purchasesToday = 0;

    static BuyEnergyReply read(const Reply& reply);
};
