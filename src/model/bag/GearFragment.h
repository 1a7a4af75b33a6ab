#pragma once

#include "model/bag/Gear.h"

/// A pile of fragments of one kind of gear.
class GearFragment : public Gear {
public:
    static GearFragment* create(int mid, int amount);
    bool init(int mid, int amount);

    PROPERTY(int, Amount, amount_, 0);

    Sprite* getAvatar() const;
    /// A fragment has no level to show.
    Label* getNameLabel(int fontSize, bool withLevel = false) const;
};
