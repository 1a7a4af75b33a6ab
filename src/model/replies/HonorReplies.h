#pragma once

#include <vector>

class Reply;

/// The answer to "honorexc": the honour left, the offer taken, and how often it has been taken today and ever.
struct HonorExchangeReply {
    /// A success cut before the count of ever reads as a network failure.
    int code = 0;
    int honor = 0;
    int index = 0;
    int today = 0;
    int total = 0;

    static HonorExchangeReply read(const Reply& reply);
};

/// The answer to "loadhonorexcstate": for each offer, how often it has been taken today and ever.
struct HonorStatusReply {
    struct Offer {
        int index = 0;
        int today = 0;
        int total = 0;

        bool operator==(const Offer&) const = default;
    };

    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    std::vector<Offer> offers;

    static HonorStatusReply read(const Reply& reply);
};
