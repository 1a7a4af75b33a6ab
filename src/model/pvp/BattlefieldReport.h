#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"

/// The report of one attack on the player's base.
class BattlefieldReport : public Ref {
public:
    /// Any other type is a loot raid.
    static constexpr int kLadder = 0;
    /// In any other state the base fell.
    static constexpr int kHeld = 0;

    static BattlefieldReport* create(const std::string& nickname, int type, int state);
    /// From "time,attackerId,nickname,type,state", followed by "rank" for the ladder or "gold,wood,stone" for a raid.
    static BattlefieldReport* createItemWithString(const std::string& text);
    /// The fields of a whole record of the type that this one names, so that a raid cut before its wood or stone is
    /// seen as cut. A record too short to name its type has fewer than any whole one.
    static int wholeFields(const std::string& text);
    bool init(const std::string& nickname, int type, int state);

    PROPERTY(int, _target_id, attackerId_, 0);
    PROPERTY(int64_t, _generate_time, time_, 0);
    PROPERTY(int, _type, type_, kLadder);
    PROPERTY(int, _state, state_, kHeld);
    PROPERTY(std::string, _nickname, nickname_);
    PROPERTY(int, _rank, rank_, 0);
    PROPERTY(int, _gold, gold_, 0);
    PROPERTY(int, _wood, wood_, 0);
    PROPERTY(int, _stone, stone_, 0);
};
