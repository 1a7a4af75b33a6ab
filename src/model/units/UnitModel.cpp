/*
 * Does the loading that heroes and soldiers share: the leading fields of a record, and the table
 * columns that both kinds have. The identity has to be read before the columns, because price and
 * damage are grown by the level that it stores.
 */
#include "model/units/UnitModel.h"

#include "core/Format.h"
#include "core/Record.h"
#include "engine/values/Dictionary.h"
#include "model/Looks.h"
#include "model/Player.h"

int UnitModel::getMaxLevel() const {
    return Player::getInstance()->getLevelLimit();
}

Label* UnitModel::getNameLabel(int fontSize, bool withLevel) const {
    const std::string text = withLevel ? formatText("%s+LV %d", getName(), level_) : getName();
    return looks::label(text, static_cast<float>(fontSize), looks::unitColor(star_));
}

void UnitModel::readIdentity(const Record& record) {
    enum { kId, kGainTime, kMid, kExp, kLevel, kStar };
    id_ = record.longInteger(kId);
    gainTime_ = record.longInteger(kGainTime);
    mid_ = record.integer(kMid);
    exp_ = record.integer(kExp);
    level_ = record.integer(kLevel);
    // The call is virtual, so a subclass can limit the star, as SoldierModel does.
    setStar(record.integer(kStar));
}

void UnitModel::readCommonColumns(const Dictionary* row) {
    race_ = row->integer("race");
    leadership_ = row->integer("leadership");
    tableMaxLevel_ = row->integer("maxlevel");
    attackType_ = row->integer("atype");
    specialExp_ = row->integer("specialexp");
    price_ = grownValue(row, "price");
    damage_ = grownValue(row, "damage");
}

int UnitModel::grownValue(const Dictionary* row, const std::string& column) const {
    // A base of 100 with a "diff" of 20 gives 100 at level 1 and 100 + 4 * 20 = 180 at level 5.
    return row->integer(column) + (level_ - 1) * row->integer(column + "diff");
}
