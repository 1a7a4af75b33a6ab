#pragma once

class Reply;

// The answers of the trial tower and the diamond hunt. Each reads a success cut before its last field as a network
// failure.

/// "trialprogress": the floor reached, the best floor, the seconds that a skip has still to run, and the resets left.
struct TrialProgressReply {
    int code = 0;
    int floor = 0;
    int record = 0;
    int secondsLeft = 0;
    int resetsLeft = 0;

    static TrialProgressReply read(const Reply& reply);
};

/// "instanttrial": the seconds that the skip of the floors will take.
struct InstantTrialReply {
    int code = 0;
    int seconds = 0;

    static InstantTrialReply read(const Reply& reply);
};

/// "resettrial": the floor after the reset, the best floor, and the resets left.
struct ResetTrialReply {
    int code = 0;
    int floor = 0;
    int record = 0;
    int resetsLeft = 0;

    static ResetTrialReply read(const Reply& reply);
};

/// "loaddiamondstagerecord", and "freshdiamondstage" with the diamonds after the refresh: today's boss, the
/// challenges made, whether the free refresh is used, the bounty, and the seconds of rest before the next challenge.
struct DiamondHuntReply {
    int code = 0;
    int stage = 0;
    int challengesUsed = 0;
    bool freeRefreshUsed = false;
    int bounty = 0;
    int cooldown = 0;
    int diamonds = 0;

    static DiamondHuntReply read(const Reply& reply);
    static DiamondHuntReply readRefresh(const Reply& reply);
};
