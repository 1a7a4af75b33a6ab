#pragma once

#include <string>

#include "core/EngineTypes.h"

class Hero;
class Item;
class SoldierModel;
class UnitModel;

/// The souls gathered towards one hero or soldier, which they turn into once there are enough.
class Soul : public Ref {
public:
    enum Type { kHeroSoul = 0, kSoldierSoul = 1 };

    /// Null unless the item is a soul that the table knows.
    static Soul* create(Item* item);
    bool init(Item* item);

    PROPERTY(int, Mid, mid_, 0);
    PROPERTY(int, SoulType, soulType_, kHeroSoul);
    PROPERTY(int, TargetMid, targetMid_, 0);
    PROPERTY(int, Star, star_, 0);
    /// The souls and the gold that one merge takes.
    PROPERTY(int, SynthAmount, synthAmount_, 0);
    PROPERTY(int, SynthPrice, synthPrice_, 0);
    PROPERTY(int, Amount, amount_, 0);

    /// The level-1 unit that the souls turn into; always the same object.
    UnitModel* getTarget();
    /// The target, or null for a soul of the other type.
    Hero* getHero();
    SoldierModel* getSoldier();

    std::string getName();
    std::string getInfo() const;
    std::string getDesc();

    Sprite* getAvatar(bool withAmount);
    Sprite* getPortrait(bool withBackground, bool withName);
    Sprite* getGreyPortrait();
    /// The card in the collection book.
    Sprite* getIllustration();
    Label* getNameLabel(int fontSize);

private:
    bool isHeroSoul() const { return soulType_ == kHeroSoul; }
    Sprite* plainPortrait();

    RefPtr<UnitModel> target_;
};
