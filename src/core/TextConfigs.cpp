/*
 * Turns ids into text keys and looks the texts up in the configs. Most methods let `textOf` fill
 * the ids into a key pattern; a few hand the finished key to a more specific lookup, which also
 * takes levels or other parameters. Nothing is kept between calls. The key patterns must match the
 * names in the text tables, and their markers must match the ids in number and order.
 */
#include "core/TextConfigs.h"

#include "core/Configs.h"
#include "core/Utils.h"
#include "engine/base/Random.h"

namespace {

// This id and the next have texts per level, so their keys carry the level as well.
constexpr int kFodderHero = 201;
constexpr int kFodderSoldier = 202;
constexpr int kSecretShopOptions = 8;

template <class... Ids>
std::string textOf(std::string_view keyPattern, Ids... ids) {
    // The ids fill the key, not the text found under it: "soldier_name_%d_l%d" with 202 and 3
    // looks up "soldier_name_202_l3".
    return Configs::getText(formatText(keyPattern, ids...));
}

// Shared by the description and the upgrade text, so that both start from the same entry.
std::string skillDescKey(int mid, int index) {
    return formatText("hero_skill_desc_%d_%d", mid, index);
}

/// Normal and elite dungeons share their names.
bool isCampaign(int type) {
    // A comparison by number: a new dungeon type falls on one side or the other by its enum value,
    // and that decides which family of keys it reads.
    return type <= kDungeonElite;
}

}  // namespace

std::string TextConfigs::getSoldierName(int mid, int level) {
    return mid == kFodderSoldier ? textOf("soldier_name_%d_l%d", mid, level) : textOf("soldier_name_%d", mid);
}

std::string TextConfigs::getSoldierDesc(int mid, int star, int level) {
    const ConfigRow* row = configs()->getSoldierConfig(mid, star);
    // Level 1 has the base damage and each further level adds the difference: 50 with a difference
    // of 8 gives 50 + 8 * 4 = 82 at level 5. The level is widened first so that the product is
    // computed in 64 bits. An unknown soldier shows 0.
    const int64_t damage = row ? row->integer("damage") + row->integer("damagediff") * (int64_t{level} - 1) : 0;
    const std::string shown = std::to_string(damage);
    std::string text = Configs::getText(formatText("soldier_desc_%d", mid), shown, shown, shown);
    // Markers beyond the third, which formatting leaves as they are, and "(null)" show the damage too.
    Utils::replace(text, "%s", shown);
    Utils::replace(text, "(null)", shown);
    return text;
}

std::string TextConfigs::getSoldierInfo(int mid) {
    return textOf("soldier_info_%d", mid);
}

std::string TextConfigs::getSoldierUlt(int mid) {
    return textOf("soldier_ult_%d", mid);
}

std::string TextConfigs::getRaceName(int race) {
    return textOf("race_name_%d", race);
}

std::string TextConfigs::getHeroType(int type, int level) {
    return type == kFodderHero ? textOf("hero_type_%d_l%d", type, level) : textOf("hero_type_%d", type);
}

std::string TextConfigs::getHeroName(int mid) {
    return textOf("hero_name_%d", mid);
}

std::string TextConfigs::getHeroInfo(int mid) {
    return textOf("hero_info_%d", mid);
}

std::string TextConfigs::getHeroDescription(int mid, int star) {
    // The parameter is one below the star: star 1 passes 0, star 4 passes 3.
    return configs()->getTextWithParam(formatText("hero_skill_brief_%d", mid), star - 1);
}

std::string TextConfigs::getExpHeroDesc(int mid, int level) {
    return textOf("hero_desc_%d_%d", mid, level);
}

// Reads "soldier_desc_5_2" for soldier 5 at level 2, a different entry from the "soldier_desc_5"
// of `getSoldierDesc`, and fills in no damage.
std::string TextConfigs::getExpSoldierDesc(int mid, int level) {
    return textOf("soldier_desc_%d_%d", mid, level);
}

std::string TextConfigs::getHeroSkillName(int mid, int index) {
    return configs()->getDirectText(formatText("hero_skill_name_%d_%d", mid, index));
}

std::string TextConfigs::getHeroSkillDesc(int mid, int index, int level) {
    // The level goes before the id and index here but last in `getHeroSkillUpText`. All three are
    // ints, so a swapped order is easy to miss.
    return configs()->getSkillDescWithConfig(skillDescKey(mid, index), level, mid, index);
}

std::string TextConfigs::getHeroSkillUpText(int mid, int index, int level) {
    return configs()->getHeroSkillUpText(skillDescKey(mid, index), mid, index, level);
}

std::string TextConfigs::getDungeonChapterName(int type, int chapter) {
    // The type only chooses the family of keys and is not part of the key, so types of one family
    // share the name of a chapter.
    return textOf(isCampaign(type) ? "dungeon_chapter_name_%d" : "dungeon_special_chapter_name_%d", chapter);
}

std::string TextConfigs::getDungeonChapterDesc(int type, int chapter) {
    return textOf(isCampaign(type) ? "dungeon_chapter_desc_%d" : "dungeon_special_chapter_desc_%d", chapter);
}

std::string TextConfigs::getDungeonStageName(int type, int chapter, int stage) {
    // Tested before the key is built, because a trial stage is named by its number alone and its
    // chapter is ignored.
    if (type == kDungeonTrial) return getTrialStageName(stage);
    return textOf(isCampaign(type) ? "dungeon_stage_name_%d_%d" : "dungeon_special_stage_name_%d_%d", chapter, stage);
}

std::string TextConfigs::getTrialStageName(int stage) {
    // The stage is an argument of the text here, not part of the key, so a single entry serves
    // every floor.
    return Configs::getText("ui_trial_stage_name", stage);
}

std::string TextConfigs::getResourceName(int id) {
    return textOf("resc_name_%d", id);
}

std::string TextConfigs::getResourceDesc(int id) {
    return textOf("resc_desc_%d", id);
}

std::string TextConfigs::getResourceSource(int id) {
    return textOf("resc_source_%d", id);
}

std::string TextConfigs::getGearName(int mid) {
    return textOf("gear_name_%d", mid);
}

std::string TextConfigs::getGearDesc(int mid) {
    return textOf("gear_desc_%d", mid);
}

std::string TextConfigs::getGearCordName(int id) {
    return textOf("gear_cord_name_%d", id);
}

std::string TextConfigs::getConsumableName(int mid) {
    return textOf("consumable_name_%d", mid);
}

std::string TextConfigs::getConsumableDesc(int mid) {
    return textOf("consumable_desc_%d", mid);
}

std::string TextConfigs::getMissionDesc(int type, int subtype) {
    return textOf("mission_%d_%d", type, subtype);
}

std::string TextConfigs::getGuideText(int guide, int step, int line) {
    return configs()->getDirectText(formatText("newcomers_guide_text_%d_%d_%d", guide, step, line));
}

std::string TextConfigs::getTeamName(int team) {
    return textOf("team_name_%d", team);
}

std::string TextConfigs::getRandSecretShopOption() {
    // The remainder runs from 0 to 7 and the keys from 1 to 8. Raising the constant needs a text
    // for each added number.
    return textOf("ui_secret_shop_option_%d", Random::modulo(kSecretShopOptions) + 1);
}

// The caller brings the pattern, which must hold one %d for the id: "gear_name_%d" with 12 looks
// up "gear_name_12".
std::string TextConfigs::getNameByKey(int id, std::string_view pattern) {
    return textOf(pattern, id);
}

std::string TextConfigs::getDescByKey(int id, std::string_view pattern) {
    return textOf(pattern, id);
}
