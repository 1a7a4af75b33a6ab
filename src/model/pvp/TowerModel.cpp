/*
 * Holds one building, fills its statistics and costs from the table row of its kind and level, and
 * composes its pictures. Construction and setLevel() both lead to applyConfig(), which also finds
 * out whether the building is the castle. createWithString() depends on that answer to decide
 * which class to return. The pictures build on one another: the portrait on the avatar, and the
 * avatar on the base portrait.
 */
#include "model/pvp/TowerModel.h"

#include "core/Configs.h"
#include "core/Record.h"
#include "core/TextureUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/Looks.h"
#include "model/bag/Reward.h"
#include "model/pvp/CastleModel.h"

namespace {

/// Leaves the cost as it is when the list does not name the resource. An entry without its amount names nothing.
void readCost(const std::vector<std::string>& list, ITEM_TYPE resource, int& cost) {
    enum { kKind, kId, kAmount, kEntryFields };
    for (const std::string& text : list) {
        const Record entry(text);
        // The loop does not stop at a match, so if a resource is listed twice, the last amount
        // counts.
        if (entry.size() >= kEntryFields && entry.integer(kKind) == resource) cost = entry.integer(kAmount);
    }
}

/// How far above the middle of a tower's picture its level stands in its portrait.
constexpr float kPortraitLevelRise = 20;

void addLevel(Sprite* picture, int level, float rise) {
    Sprite* text = TextureUtils::getLevelText(level);
    text->setScale(0.8f);
    looks::addCentered(picture, text, looks::centerOf(picture, {0, rise}));
}

}  // namespace

TowerModel::TowerModel(int mid, int level, int gem) : mid_(mid), level_(level), gem_(gem) {
    // Named with its class because a virtual call from a constructor would not reach an override
    // anyway; CastleModel does its own part in its own constructor. The kind and level are set by
    // then, as the lookup needs them.
    TowerModel::applyConfig();
}

TowerModel* TowerModel::create(int mid, int level, int gem) {
    return construct<TowerModel>(mid, level, gem);
}

TowerModel* TowerModel::createWithString(const std::string& text) {
    enum { kId, kMid, kLevel, kPlace, kGem };
    const Record record(text);
    TowerModel* tower = create(record.integer(kMid), record.integer(kLevel), record.integer(kGem));
    tower->setId(record.longInteger(kId));
    // Only the table knows which kind is the castle, so a plain tower is built first and then
    // replaced by a CastleModel. The place is not read for a castle.
    if (tower->isCastle()) return CastleModel::createWithTower(tower);
    if (record.has(kPlace)) tower->setPos(record.integer(kPlace));
    return tower;
}

void TowerModel::setLevel(int level) {
    level_ = level;
    // The call is virtual, so a castle also unlocks the places of its new level. The level has to
    // be stored first, since it selects the row.
    applyConfig();
}

void TowerModel::applyConfig() {
    const ConfigRow* row = configs()->getTowerConfig(mid_, level_);
    hasConfig_ = row != nullptr;
    // The numbers read for an earlier level stay in force, although level_ already holds the new
    // one. hasConfig() is how a caller can tell.
    if (!row) return;

    star_ = row->integer("star");
    hp_ = row->integer("hp");
    attackType_ = row->integer("attackType");
    damage_ = row->integer("damage");
    defence_ = row->integer("defence");
    magicDefence_ = row->integer("magic_defence");
    crit_ = row->integer("crit");
    castCooldown_ = row->point("castCD");
    requiredUserLevel_ = row->integer("requestuserlevel");
    requiredCastleLevel_ = row->integer("requestcastlelevel");
    // The table marks the castle with 0, not 1.
    if (row->integer("iscastle") == 0) isCastle_ = true;

    // The costs come as a list of entries that each name a resource, so the list is searched once
    // for each resource.
    const std::vector<std::string> upgrade = Reward::splitList(row->text("upgraderes"));
    readCost(upgrade, kItemGold, upgradeGold_);
    readCost(upgrade, kItemDiamond, upgradeDiamond_);
    readCost(upgrade, kItemWood, upgradeWood_);
    readCost(upgrade, kItemStone, upgradeStone_);

    const std::vector<std::string> recycle = Reward::splitList(row->text("recycleres"));
    readCost(recycle, kItemGold, recycleGold_);
    readCost(recycle, kItemDiamond, recycleDiamond_);
    readCost(recycle, kItemWood, recycleWood_);
    readCost(recycle, kItemStone, recycleStone_);
}

Sprite* TowerModel::sheetSprite(const std::string& name) {
    // The sheet is loaded before its sprite is asked for by name, so callers need not load it
    // themselves.
    looks::loadSheet("effect_pvp_battle.plist");
    return TextureUtils::getSprite(name);
}

Sprite* TowerModel::getAvatar(bool /*withLevel*/) const {
    Sprite* picture = getBasePortrait(false);
    const std::string gem = formatText("tower%d_gem%d_b0.png", mid_, gem_);
    // Not every kind and gem has a picture, so the frame is looked up before a sprite is made. The
    // lookup relies on getBasePortrait() above having loaded the sheet.
    if (engine::SpriteFrameCache::getInstance()->getFrame(gem)) {
        looks::addCentered(picture, sheetSprite(gem), looks::centerOf(picture), 1, kGemTag);
    }
    return picture;
}

Sprite* TowerModel::getPortrait(bool withLevel) const {
    Sprite* picture = getAvatar();
    if (withLevel) addLevel(picture, level_, kPortraitLevelRise);
    return picture;
}

Sprite* TowerModel::getBasePortrait(bool withLevel) const {
    // The picture follows the star, not the level: kind 2 with star 3 uses "tower2_l3_f.png", so
    // levels with the same star look alike.
    Sprite* picture = sheetSprite(formatText("tower%d_l%d_f.png", mid_, star_));
    if (withLevel) addLevel(picture, level_, 0);
    return picture;
}
