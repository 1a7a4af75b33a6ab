#pragma once

class Reply;

// The answers to what makes a unit stronger. Each reads a success cut before its last field as a network failure.

/// "heroexpup" and "soldierexpup": the receiving unit's level and experience, and the gold left after the fee.
struct ExpUpReply {
    int code = 0;
    int level = 0;
    int exp = 0;
    int gold = 0;

    static ExpUpReply read(const Reply& reply);
};

/// "heroenhance" and "soldierenhance": the unit's new star and the gold left.
struct EnhanceReply {
    int code = 0;
    int star = 0;
    int gold = 0;

    static EnhanceReply read(const Reply& reply);
};

/// "soulmerge": the gold left after the souls made their unit, which the reply does not carry.
struct SoulMergeReply {
    int code = 0;
    int gold = 0;

    static SoulMergeReply read(const Reply& reply);
};

/// "skilllevelup": the skill's new level and the gold left.
struct SkillUpReply {
    int code = 0;
    int level = 0;
    int gold = 0;

    static SkillUpReply read(const Reply& reply);
};
