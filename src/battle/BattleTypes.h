#pragma once

#include <string>
#include <string_view>

#include "model/bag/Reward.h"

/// One reward of a battle, rolled by the server before it starts.
struct struct_gain {
    /// An ITEM_TYPE.
    int kind = 0;
    int mid = 0;
    /// The amount of gold or diamonds; 1 for everything else.
    int count = 1;
    /// The same, but the level for a hero or soldier.
    int amount = 1;
    /// Of a hero or soldier.
    int star = 0;

    /// From a reward string, "kind,id[,amount[,star]]".
    static struct_gain parse(std::string_view text);
    Reward reward() const { return {kind, mid, amount, star}; }
};

/// The hero that another player lends for one battle.
struct struct_assist {
    /// "-1" for a built-in assistant.
    std::string uid;
    std::string nickname;
    int mid = 0;
    int level = 0;
    int star = 0;
    /// The skill that is lent, counted from 1.
    int skill = 1;
    int skillLevel = 0;
    bool isFriend = false;
};
