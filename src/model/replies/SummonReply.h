#pragma once

#include <string>
#include <vector>

class Reply;

/// The answer to "summon": the purse after paying, and what was drawn.
struct SummonReply {
    /// One drawn thing: an ITEM_TYPE, its configuration id, and the level and star of a unit.
    struct Draw {
        int kind = 0;
        int mid = 0;
        int level = 0;
        int star = 0;

        bool operator==(const Draw&) const = default;
    };

    /// A success cut before its count reads as a network failure.
    int code = 0;
    int gold = 0;
    int diamonds = 0;
    /// In the reply's order; an empty record is no draw.
    std::vector<Draw> draws;
    /// Every draw that the count announces came whole. One that did not leaves the outcome unknown.
    bool whole = true;

    static SummonReply read(const Reply& reply);
    /// The reply's text, for a summon that the game answers itself.
    std::string text() const;
};
