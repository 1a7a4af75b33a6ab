#pragma once

#include <string>

#include "core/EngineTypes.h"

/// A stack of one kind of consumable.
class Consumable : public Ref {
public:
    /// Values of `getUsableInBag`.
    enum Use {
        kNotFromBag = 0,
        kFromBag = 1,
        /// A box with an odd id, or its key with the next id.
        kPaired = 2,
    };

    static Consumable* create(int mid, int amount, int boughtTimes);
    /// From "mid,amount,boughtTimes".
    static Consumable* createItemWithString(const std::string& text);
    bool init(int mid, int amount, int boughtTimes);

    PROPERTY(int, Mid, mid_, 0);
    PROPERTY(int, Star, star_, 0);
    PROPERTY(int, SellPrice, sellPrice_, 0);
    PROPERTY(int, UsableInBag, usableInBag_, 0);
    PROPERTY(std::string, Name, name_);
    PROPERTY(int, Amount, amount_, 0);
    PROPERTY(int, BoughtTimes, boughtTimes_, 0);

    Sprite* getAvatar() const;
    /// Consumables have no large picture.
    Sprite* getLargeAvatar() const { return nullptr; }
    /// A consumable has no level to show.
    Label* getNameLabel(int fontSize, bool withLevel = false) const;
};
