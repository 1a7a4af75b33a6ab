/*
 * Holds one piece of gear, whose table row gives a basic value and a gain per level for six
 * statistics. `statValue` works out each number when asked, so a new level counts at once without
 * reading the table again. The property methods use `findStat` to pass over statistics without a
 * value, so that callers can show the first two without knowing which they are.
 */
#include "model/bag/Gear.h"

#include "core/Configs.h"
#include "core/TextConfigs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/Looks.h"

namespace {

// Indexed by `Stat`, as are both arrays in `statValue`: a new or moved statistic must change in
// all of them alike.
constexpr const char* kStatNames[Gear::kStatCount] = {
    "ui_text_property_hp",
    "ui_text_property_attack",
    "ui_text_property_physical_damage",
    "ui_text_property_magical_damage",
    "ui_text_property_physical_defence",
    "ui_text_property_magical_defence",
};

}  // namespace

Gear* Gear::create(int mid, int level, int64_t id, int64_t heroId) {
    return make<Gear>(mid, level, id, heroId);
}

bool Gear::init(int mid, int level, int64_t id, int64_t heroId) {
    mid_ = mid;
    level_ = level;
    id_ = id;
    heroId_ = heroId;
    // Comes after `mid_` is set, since that is the key of the row. Without a row a new piece has
    // star 0 and no statistics, yet `init` succeeds.
    applyConfig();
    return true;
}

void Gear::applyConfig() {
    const ConfigRow* row = configs()->getGearConfig(mid_);
    if (!row) return;
    star_ = row->integer("star");
    cordId_ = row->integer("cord");
    position_ = row->integer("position");
    mergeNum_ = row->integer("mergenum");
    basicHp_ = row->integer("basichp");
    hpDiff_ = row->integer("hpdiff");
    basicAttack_ = row->integer("basicattack");
    attackDiff_ = row->integer("attackdiff");
    basicPhysicalAttack_ = row->integer("basicphysicalattack");
    physicalAttackDiff_ = row->integer("physicalattackdiff");
    basicMagicAttack_ = row->integer("basicmagicattack");
    magicAttackDiff_ = row->integer("magicattackdiff");
    basicDefence_ = row->integer("basicdefence");
    defenceDiff_ = row->integer("defencediff");
    basicMagicDefence_ = row->integer("magicdefence");
    magicDefenceDiff_ = row->integer("magicdefencediff");
}

int Gear::getStat(Stat stat) const {
    return statValue(stat, false);
}

int Gear::statValue(int stat, bool perLevel) const {
    // Lets callers pass on a failed search from `findStat` unchecked: it reads as 0.
    if (stat < 0 || stat >= kStatCount) return 0;
    const int basics[kStatCount] = {basicHp_,          basicAttack_,  basicPhysicalAttack_,
                                    basicMagicAttack_, basicDefence_, basicMagicDefence_};
    const int gains[kStatCount] = {hpDiff_,          attackDiff_,  physicalAttackDiff_,
                                   magicAttackDiff_, defenceDiff_, magicDefenceDiff_};
    // With basic 100, gain 12 and level 5 this is 160, or 12 when `perLevel` is set.
    return perLevel ? gains[stat] : basics[stat] + level_ * gains[stat];
}

int Gear::findStat(int from, bool perLevel) const {
    int stat = from;
    while (stat < kStatCount && statValue(stat, perLevel) < 1) ++stat;
    return stat;
}

int Gear::getPropertyValue(int index, bool perLevel) const {
    const int first = findStat(0, perLevel);
    // With only attack (1) and defence (4) above 0, index 0 finds 1 and index 1 searches from 2
    // and finds 4. When nothing is found first, the second search starts at 7 and returns it
    // unchanged.
    return statValue(index == 0 ? first : findStat(first + 1, perLevel), perLevel);
}

std::string Gear::getPropertyName(int index, bool perLevel) const {
    const int first = findStat(0, false);
    const int stat = index == 0 ? first : findStat(first + 1, perLevel);
    // The search may end at 6 or 7, past the last key, so the bound is checked before the table is
    // read.
    return stat < kStatCount ? Configs::getText(kStatNames[stat]) : std::string();
}

Sprite* Gear::getAvatar(bool withLevel) const {
    looks::loadSheet("gears.plist");
    Sprite* avatar = looks::itemBox(star_, looks::boxSizedSprite(formatText("gear_%d.png", mid_)));
    if (withLevel && level_ > 0) {
        // A longer tag needs more room at the right edge: "+9" sits 14 from it, "+10" sits 19.
        const float inset = level_ < 10 ? 14 : 19;
        looks::addCentered(avatar, looks::label(formatText("+%d", level_), 14, looks::itemColor(star_)),
                           {avatar->getWidth() - inset, avatar->getHeight() - 14});
    }
    return avatar;
}

Label* Gear::getNameLabel(int fontSize, bool withLevel) const {
    std::string text = TextConfigs::getGearName(mid_);
    // Level 0 is written too, as "+0", while the avatar leaves it out.
    if (withLevel) text += formatText("+%d", level_);
    return looks::label(text, static_cast<float>(fontSize), looks::itemColor(star_));
}
