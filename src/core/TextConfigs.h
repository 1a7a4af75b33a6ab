#pragma once

#include <string>
#include <string_view>

/// Builds the keys of unit, dungeon, item and gear texts and looks them up.
class TextConfigs {
public:
    /// The level matters only for the fodder soldier, which has a name per level.
    static std::string getSoldierName(int mid, int level = 1);
    static std::string getSoldierDesc(int mid, int star, int level);
    static std::string getSoldierInfo(int mid);
    static std::string getSoldierUlt(int mid);
    static std::string getRaceName(int race);

    /// The level matters only for the fodder hero.
    static std::string getHeroType(int type, int level = 1);
    static std::string getHeroName(int mid);
    static std::string getHeroInfo(int mid);
    static std::string getHeroDescription(int mid, int star);
    static std::string getExpHeroDesc(int mid, int level);
    static std::string getExpSoldierDesc(int mid, int level);
    static std::string getHeroSkillName(int mid, int index);
    static std::string getHeroSkillDesc(int mid, int index, int level);
    static std::string getHeroSkillUpText(int mid, int index, int level);

    static std::string getDungeonChapterName(int type, int chapter);
    static std::string getDungeonChapterDesc(int type, int chapter);
    static std::string getDungeonStageName(int type, int chapter, int stage);
    static std::string getTrialStageName(int stage);

    static std::string getResourceName(int id);
    static std::string getResourceDesc(int id);
    static std::string getResourceSource(int id);
    static std::string getGearName(int mid);
    static std::string getGearDesc(int mid);
    static std::string getGearCordName(int id);
    static std::string getConsumableName(int mid);
    static std::string getConsumableDesc(int mid);

    static std::string getMissionDesc(int type, int subtype);
    static std::string getGuideText(int guide, int step, int line);
    static std::string getTeamName(int team);
    static std::string getRandSecretShopOption();

    /// The text whose key is the pattern filled with the id.
    static std::string getNameByKey(int id, std::string_view pattern);
    static std::string getDescByKey(int id, std::string_view pattern);
};
