#pragma once

#include "model/bag/Reward.h"

class Reply;

/// The answer to "useconsumable": which consumable was used, how many are left, and what came of it.
struct UseConsumableReply {
    /// A success cut before the outcome reads as a network failure.
    int code = 0;
    int mid = 0;
    int remaining = 0;
    /// The new energy or gold total, or the seconds of protection from loot; 0 for a consumable without an effect.
    int outcome = 0;
    /// The prize of a chest that a key opened, in the same field.
    Reward prize;

    static UseConsumableReply read(const Reply& reply);
};
