#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

class Record;

/// What a hero and a soldier have in common, so that a roster screen can be written once for both.
class UnitModel : public Ref {
public:
    /// 0 for a unit that is only shown, not owned.
    PROPERTY(int64_t, Id, id_, 0);
    /// The kind.
    PROPERTY(int, Mid, mid_, 0);
    READONLY_PROPERTY(int, Level, level_, 0);
    READONLY_PROPERTY(int, Exp, exp_, 0);
    READONLY_PROPERTY(int, Star, star_, 0);
    /// Protected against sacrifice and sale.
    READONLY_PROPERTY(bool, Locked, locked_, false);
    /// In one of the player's teams.
    PROPERTY(bool, IsActive, active_, false);

    PROPERTY(int, Race, race_, 0);
    PROPERTY(int, Leadership, leadership_, 0);
    PROPERTY(int, Price, price_, 0);
    PROPERTY(int, SpecialExp, specialExp_, 0);
    /// 1 is physical, anything else magic.
    PROPERTY(int, AttackType, attackType_, 0);

    /// The cap that the player's level sets, whatever `setMaxLevel` stored.
    int getMaxLevel() const;
    void setMaxLevel(int level) { tableMaxLevel_ = level; }

    virtual int getDamage() const { return damage_; }
    void setDamage(int damage) { damage_ = damage; }

    /// Reads the table again. Call it after changing the kind, star or level.
    virtual void applyConfig() = 0;
    virtual int getPower() const = 0;
    virtual std::string getName() const = 0;

    virtual Sprite* getAvatar(bool withLevel = true) const = 0;
    virtual Sprite* getPortrait(bool withBackground = false, bool withName = false, bool withBuff = false) const = 0;
    Label* getNameLabel(int fontSize = 12, bool withLevel = false) const;

protected:
    friend class RecordWriter;

    // An owned unit changes only through the model's writer.
    void setLevel(int level) { level_ = level; }
    void setExp(int exp) { exp_ = exp; }
    virtual void setStar(int star) { star_ = star; }
    void setLocked(bool locked) { locked_ = locked; }

    /// Reads the six fields that both kinds of server record begin with.
    void readIdentity(const Record& record);
    void readCommonColumns(const Dictionary* row);
    /// A column's value at this level: its base, plus the column of the same name with "diff" for each level above 1.
    int grownValue(const Dictionary* row, const std::string& column) const;

    int64_t gainTime_ = 0;
    int damage_ = 0;
    int tableMaxLevel_ = 0;
};

/// Units of the roster, or only shown.
using Units = std::vector<RefPtr<UnitModel>>;
