#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Format.h"
#include "core/GameTypes.h"
#include "engine/base/Ref.h"
#include "engine/values/Array.h"
#include "engine/values/Dictionary.h"

/// One data line of a table: column name to text.
using ConfigRow = engine::Dictionary;
/// The rows of a table in file order.
using ConfigTable = engine::Array;

/// How a soldier type's ultimate attack differs from its plain one.
struct UltFactor {
    int shots = -1;
    int hits = -1;
    int attackbuff = 30;
    int crit = -1;
};

/// The game's tables and texts, read on first use and kept. A getter that finds no row gives null, and one that finds
/// no value gives 0, unless it says otherwise. Reading a column that a table does not have, or a key that the "system"
/// table lacks, is logged as an error; `contains` asks without a word. The code is in core/config, one file to a topic.
class Configs : public engine::Ref {
public:
    static Configs* getInstance();

    /// Forgets everything read so far. Rows that nobody holds die with it.
    void clearCaches();

    // Table files: NAME.debug when it exists, else the scrambled NAME.conf.

    /// Appends the lines that are neither empty nor comments.
    static void readFile(std::string_view name, std::vector<std::string>& lines);
    /// One line, counted from 0 with empty and comment lines; empty beyond the end.
    static std::string readFile(std::string_view name, int line);
    /// Reads a table without keeping it; null when it has no lines at all.
    static ConfigTable* readConfig(std::string_view name);
    static ConfigRow* readConfigOfLine(std::string_view name, int line);
    static ConfigRow* parseProperties(std::string_view values, std::string_view names);

    /// A whole table, kept.
    ConfigTable* getConfig(const std::string& name);
    ConfigTable* getConfigByKey(const std::string& name) { return getConfig(name); }

    // Texts. A missing key gives the key itself and logs one warning.

    /// The text formatted printf-style, as by `formatText`.
    template <class... Args>
    static std::string getText(std::string_view key, const Args&... args) {
        return getInstance()->formatEntry(key, {FormatArg(args)...});
    }
    /// Makes the next lookup read the text table again.
    void reloadTexts();
    /// The same, only when the search paths now find the table in another file.
    void reloadTextsIfMoved();
    bool hasText(std::string_view key);
    /// The text with its backslash escapes expanded, not formatted.
    std::string getDirectText(const std::string& key);
    /// The text with its "%s" markers filled from one of its own parameter groups.
    std::string getTextWithParam(const std::string& key, int group);
    std::string getSkillDescWithConfig(const std::string& key, int level, int mid, int index);
    /// Like the description, with the next level's values in parentheses.
    std::string getHeroSkillUpText(const std::string& key, int mid, int index, int level);
    static std::string getNetRetMessage(int code);

    // Tuning values of the "system" table.

    int getSystemConfig(const std::string& key);
    float getSystemConfigFloat(const std::string& key);
    std::string getSystemConfigStr(const std::string& key);
    engine::Dictionary* loadSystemConfig();
    /// The price after `times` purchases or resets today; the last price repeats.
    int getBuyEnergyCost(int times);
    int getResetEliteCost(int times);
    /// Seconds per energy point.
    int getEnergyRecoverInterval() const { return 300; }
    std::string getStaticNewsURL();

    // Dungeons. `type` is a DUNGEON_TYPE.

    /// Element c holds the rows of chapter c; element 0 is empty.
    engine::Array* getStages(int type);
    ConfigRow* getStage(int type, int chapter, int stage);
    /// Rows by stage number.
    engine::Dictionary* getTrialStages();
    engine::Dictionary* getDiamondStages();
    /// One dictionary per wave: "matrix" (3 arrays of 7 integers), "bosses" and "demons" (arrays of integers).
    engine::Array* getDungeonConfig(int type, int chapter, int stage);

    static constexpr int kSpecialStageEnded = -1;
    static constexpr int kSpecialStageClosed = -2;
    /// Seconds until the chapter opens, 0 while it is open, or kSpecialStageEnded.
    int getTimeLeftForSpecialStage(int chapter);
    /// Seconds until the chapter closes, kSpecialStageClosed or kSpecialStageEnded.
    int getTimeRemainingForSpecialStage(int chapter);

    int getDiamondConfig(const std::string& key);
    engine::Dictionary* loadDiamondConfig();

    // Units.

    /// An unknown positive id gives the table's last row.
    ConfigRow* getDemonConfig(int uid);
    bool isDemonBoss(int uid);
    ConfigRow* getSoldierConfig(int mid, int star);
    ConfigRow* getHeroConfig(int mid, int star);
    ConfigRow* getTowerConfig(int mid, int level);
    UltFactor getUltFactor(int mid);
    ConfigRow* getSkillDetailConfig(int mid, int index);
    ConfigRow* getBossSkillDetailConfig(int uid);
    ConfigRow* getTowerSkillDetailConfig(int gemid, int level);
    ConfigRow* getAttackAdjustment(int level);

    enum ArtKind : int { kArtBack = 0, kArtFront = 1, kArtBoss = 2 };
    /// The id whose art is drawn for a unit: its own, or that of the fallback unit.
    int getMidExists(int mid, int level, int kind = kArtFront);

    // Growth.

    void loadHeroExpConfig();
    void loadSoldierExpConfig();
    int getHeroExp(int star, int level);
    int getSoldierExp(int star, int level);
    /// The experience that a sacrificed unit gives.
    int getHeroExpOffered(int star, int level);
    int getSoldierExpOffered(int star, int level);
    int getGoldNeededToSacrificeHero(int star, int level);
    int getGoldNeededToSacrificeSoldier(int star, int level);
    /// Dictionaries of the integers "type", "mid", "atype", and "star" (units) or "amount". Kind 0 is a hero.
    engine::Array* getEnhanceResc(int kind, int star, int attackType);
    /// Three dictionaries of the integers "type", "mid" and "amount".
    engine::Array* getSkillUpgradeResc(int position, int level);
    int getHeroAndSoldierLevelLimit(int level);
    /// Line n of the "user" table holds player level n.
    ConfigRow* getUserConfig(int line);

    // Account.

    /// The game servers; the table's first row, the login server, is left out.
    ConfigTable* getServerList();
    std::string getLoginServerIP();
    int getLoginServerPort();
    int getClientVersion();
    ConfigTable* getAssetList();
    ConfigTable* getIllegalPhrases();
    std::string getRandomNickname();

    // Economy.

    /// `id` counts rows from 1. An unknown item has one star.
    int getItemStar(int id);
    std::string getItemDrop(int id);
    ConfigTable* getShopConfig();
    ConfigTable* getHonorExchangeConfigs();
    ConfigRow* getConsumableConfig(int mid);
    ConfigRow* getGearConfig(int mid);
    ConfigRow* getGemConfig(int gemid);
    /// A dictionary of the texts "cost" and "price".
    engine::Dictionary* getGearUpgradeConfig(int position, int star, int level);
    /// These two give -1 without a row.
    int getGearUpgradeCost(int position, int star, int level);
    int getGearSellPrice(int position, int star, int level);
    /// The rows of one gear set.
    engine::Array* getGearCordProperties(int id);
    ConfigRow* getVipConfig(int level);
    /// The lowest VIP level that unlocks the function; -1 when none does.
    int getFuncUnlockVipLevel(int func);
    ConfigRow* getRewardForRank(int rank);
    ConfigRow* getSysRewardForLoot(int level);

    // Features.

    /// The integers "param" and "order", and "reward" with the integers "type", "mid", "param1" and "param2".
    engine::Dictionary* getMissionConfig(int type, int subtype);
    engine::Dictionary* loadMissionConfig();
    /// Each line's first field to an array of its other fields; null without lines.
    engine::Dictionary* getActivitiesConfig();
    engine::Dictionary* loadActivitiesConfig();
    /// Rows by integer "mid".
    engine::Dictionary* getSoulConfigs();
    ConfigRow* getSoulConfig(int mid);
    /// Each "name" of the table to an array of its rows; null without rows.
    engine::Dictionary* loadDialogue(const std::string& table);
    engine::Array* getGuideText(int guide, int step);
    engine::Array* getStoryText(int chapter, int stage, int step);

private:
    struct TextEntry {
        std::string content;
        std::vector<std::vector<std::string>> groups;
    };
    struct ExpEntry {
        int exp = 0;
        int totalexp = 0;
        int gold = 0;
    };
    using ExpTable = std::vector<std::vector<ExpEntry>>;  // By level, then star.
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// The index kept under `name`; `fill` builds it on first use.
    engine::Dictionary* index(const std::string& name, const std::function<void(engine::Dictionary&)>& fill);
    engine::Dictionary* rowsByNumber(const std::string& table, const char* column);
    ConfigRow* rowByPair(const std::string& table, const char* firstColumn, int first, const char* secondColumn,
                         int second);
    ConfigRow* firstRowWith(const std::string& table, const char* column, int value);
    engine::Dictionary* keyValues(const std::string& table);

    void loadTexts();
    const TextEntry* findText(std::string_view key);
    std::string formatEntry(std::string_view key, FormatArgs args);
    std::string skillText(const std::string& key, int mid, int index, int level, bool withNextLevel);

    int priceAfter(const std::string& key, int times);
    ExpEntry expEntry(const std::string& table, int star, int level);
    int expOffered(const std::string& table, int star, int level);
    void loadExpTable(const std::string& table);

    // Whole tables and what is derived from them are kept apart, so that a name never stands for two shapes.
    struct Caches {
        ByName<engine::RefPtr<ConfigTable>> tables;
        ByName<engine::RefPtr<engine::Dictionary>> indexes;
        ByName<engine::RefPtr<engine::Array>> lists;
        ByName<TextEntry> texts;
        std::string textsPath;
        ByName<ExpTable> experience;
        ByName<int> unitArt;
        std::set<std::string, std::less<>> missingTexts;
        engine::RefPtr<ConfigRow> loginServer;
    } caches_;
};

inline Configs* configs() {
    return Configs::getInstance();
}
