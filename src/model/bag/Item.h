#pragma once

#include <string>

#include "core/EngineTypes.h"

/// An amount of something in the bag (a material, souls, gear fragments), or a resource shown as a reward.
class Item : public Ref {
public:
    /// The type is an ITEM_TYPE.
    Item(int itemType, int itemMid);
    static Item* create(int type, int mid, int amount = 0);
    /// From "type,unused,mid,amount".
    static Item* createItemWithString(const std::string& text);

    /// Gold, diamonds, honour, wood or stone.
    static bool isResource(int type);

    PROPERTY(int, Star, star_, 1);

    /// Only materials and resources have a name of their own.
    std::string getName() const;
    Sprite* getAvatar() const;
    Label* getNameLabel(int fontSize) const;

    int type;
    int mid;
    int amount = 0;
};
