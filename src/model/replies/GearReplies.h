#pragma once

#include <cstdint>

class Reply;

// The answers to what is done with gear. Each reads a success cut before its last field as a network failure.

/// "putongear": the piece that moved, the hero who wears it now (0 for none), and the piece that this took off (0
/// for none).
struct PutOnGearReply {
    int code = 0;
    int64_t gearId = 0;
    int64_t heroId = 0;
    int64_t takenOffId = 0;

    static PutOnGearReply read(const Reply& reply);
};

/// "mergegear": the id of the piece that the fragments made.
struct MergeGearReply {
    int code = 0;
    int64_t gearId = 0;

    static MergeGearReply read(const Reply& reply);
};

/// "upgradegear" and "upgradegearmax": the piece, its new level, and the purse after paying.
struct UpgradeGearReply {
    int code = 0;
    int64_t gearId = 0;
    int level = 0;
    int gold = 0;
    int diamonds = 0;

    static UpgradeGearReply read(const Reply& reply);
};
