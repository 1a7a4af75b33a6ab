#pragma once

#include <cstdint>
#include <string>

#include "core/EngineTypes.h"

/// A piece of equipment, owned or only shown. Each statistic is a basic value plus a gain for each level.
class Gear : public Ref {
    /// An owned piece's level changes only through the model's writer.
    friend class RecordWriter;

public:
    /// In the order in which they are shown.
    enum Stat { kHp, kAttack, kPhysicalAttack, kMagicAttack, kDefence, kMagicDefence, kStatCount };

    static Gear* create(int mid, int level, int64_t id, int64_t heroId);
    bool init(int mid, int level, int64_t id, int64_t heroId);
    /// A kind that the table lacks keeps the values it has.
    void applyConfig();

    PROPERTY(int, Mid, mid_, 0);
    /// 0 for a new piece.
    READONLY_PROPERTY(int, Level, level_, 0);
    PROPERTY(int64_t, Id, id_, 0);
    /// 0 when nobody wears it.
    PROPERTY(int64_t, HeroId, heroId_, 0);
    PROPERTY(int, Star, star_, 0);
    /// How many fragments make one.
    PROPERTY(int, MergeNum, mergeNum_, 0);
    PROPERTY(int, Position, position_, 0);
    /// The set it belongs to, or 0.
    PROPERTY(int, CordId, cordId_, 0);

    PROPERTY(int, BasicHP, basicHp_, 0);
    PROPERTY(int, HPDiff, hpDiff_, 0);
    PROPERTY(int, BasicAttack, basicAttack_, 0);
    PROPERTY(int, AttackDiff, attackDiff_, 0);
    PROPERTY(int, BasicPhysicalAttack, basicPhysicalAttack_, 0);
    PROPERTY(int, PhysicalAttackDiff, physicalAttackDiff_, 0);
    PROPERTY(int, BasicMagicAttack, basicMagicAttack_, 0);
    PROPERTY(int, MagicAttackDiff, magicAttackDiff_, 0);
    PROPERTY(int, BasicDefence, basicDefence_, 0);
    PROPERTY(int, DefenceDiff, defenceDiff_, 0);
    PROPERTY(int, BasicMagicDefence, basicMagicDefence_, 0);
    PROPERTY(int, MagicDefenceDiff, magicDefenceDiff_, 0);

    /// A statistic at the current level.
    int getStat(Stat stat) const;
    /// The first (0) or second (1) statistic that the piece has, or its gain per level; 0 or empty text for none.
    int getPropertyValue(int index, bool perLevel) const;
    std::string getPropertyName(int index, bool perLevel) const;

    Sprite* getAvatar(bool withLevel) const;
    /// Gear has no large picture.
    Sprite* getLargeAvatar() const { return nullptr; }
    Label* getNameLabel(int fontSize, bool withLevel = false) const;

private:
    int statValue(int stat, bool perLevel) const;
    /// The first statistic from there on that has a value; kStatCount or more when none has.
    int findStat(int from, bool perLevel) const;
};
