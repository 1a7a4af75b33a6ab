// Experience, star enhancement, skill upgrades and player levels.

#include <algorithm>
#include <limits>

#include "core/Configs.h"
#include "core/config/TableFile.h"

using namespace table_file;

namespace {

constexpr char kHeroExp[] = "hero_exp";
constexpr char kSoldierExp[] = "soldier_exp";
/// A level 1 unit has no experience of its own, so it is worth this share of what reaching level 2 takes.
constexpr int kFreshUnitPercent = 80;
constexpr int kResourcesPerSkillLevel = 3;

/// From "type,mid,amount,atype". Units are asked for by star rather than by amount.
Dictionary* enhanceRequirement(const Record& fields) {
    const int type = fields.integer(0);
    // The third field is stored under one of two names, so a reader of the entry has to look at
    // "type" before it asks for "star" or "amount".
    const char* measure = type == kItemHero || type == kItemSoldier ? "star" : "amount";
    return integerEntry(
        {{"type", type}, {"mid", fields.integer(1)}, {measure, fields.integer(2)}, {"atype", fields.integer(3)}});
}

Array* skillRequirements(const ConfigRow& row) {
    Array* requirements = Array::create();
    // The columns are res1 to res3. An empty column still adds an entry, made of zeros, so the
    // list has a fixed length.
    for (int i = 1; i <= kResourcesPerSkillLevel; ++i) {
        const Record fields(row.text(formatText("res%d", i)));
        requirements->add(
            integerEntry({{"type", fields.integer(0)}, {"mid", fields.integer(1)}, {"amount", fields.integer(2)}}));
    }
    return requirements;
}

}  // namespace

// A line is a label, the experience that takes each star from this level to the next, and the gold that a sacrifice
// costs. The total of a level is what it took to reach it from level 1, so it sums the lines above.
void Configs::loadExpTable(const std::string& table) {
    ExpTable levels;
    for (const Record& line : records(table, 1)) {
        std::vector<ExpEntry> stars;
        // Field 0 is the label and the last field the gold, so the stars lie between them. A line
        // of five fields has stars 1 to 3.
        for (int star = 1; star < line.size() - 1; ++star) {
            int64_t total = 0;
            // The size of the list so far is the zero-based index of the star being read. A star
            // that the line above lacks starts again from 0.
            if (!levels.empty() && stars.size() < levels.back().size()) {
                const ExpEntry& below = levels.back()[stars.size()];
                // Each total builds on the one above: with 100, 150 and 200 for levels 1 to 3, the
                // totals are 0, 100 and 250. The sum is taken in 64 bits because two large ints
                // could overflow before the clamp below.
                total = int64_t{below.exp} + below.totalexp;
            }
            total = std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max());
            stars.push_back({line.integer(star), static_cast<int>(total), line.integer(line.size() - 1)});
        }
        // A level is known by its position, not by its label, so the lines must stand in level
        // order without gaps.
        levels.push_back(std::move(stars));
    }
    caches_.experience[table] = std::move(levels);
}

// Loads the table on first use and turns the one-based star and level into indexes. Anything out
// of range gives a default entry instead of reading past the end. A table that yielded no lines is
// remembered as empty and not read again until the caches are cleared.
Configs::ExpEntry Configs::expEntry(const std::string& table, int star, int level) {
    if (!caches_.experience.contains(table)) loadExpTable(table);
    const ExpTable& levels = caches_.experience[table];
    if (level < 1 || level > std::ssize(levels)) return {};
    const auto& stars = levels[static_cast<size_t>(level - 1)];
    return star < 1 || star > std::ssize(stars) ? ExpEntry{} : stars[static_cast<size_t>(star - 1)];
}

int Configs::expOffered(const std::string& table, int star, int level) {
    if (level != 1) return expEntry(table, star, level).totalexp;
    // If level 2 has a total of 99, a fresh unit is worth 80 * 99 / 100 = 79, rounded down. The
    // product is taken in 64 bits, since a large total times 80 does not fit an int.
    return static_cast<int>(int64_t{kFreshUnitPercent} * expEntry(table, star, 2).totalexp / 100);
}

// Reads the file again even when the table is already cached, unlike the getters, which load it
// only once.
void Configs::loadHeroExpConfig() {
    loadExpTable(kHeroExp);
}

void Configs::loadSoldierExpConfig() {
    loadExpTable(kSoldierExp);
}

int Configs::getHeroExp(int star, int level) {
    return expEntry(kHeroExp, star, level).exp;
}

int Configs::getSoldierExp(int star, int level) {
    return expEntry(kSoldierExp, star, level).exp;
}

int Configs::getHeroExpOffered(int star, int level) {
    return expOffered(kHeroExp, star, level);
}

int Configs::getSoldierExpOffered(int star, int level) {
    return expOffered(kSoldierExp, star, level);
}

int Configs::getGoldNeededToSacrificeHero(int star, int level) {
    // Gold has one field per line, so it is the same for each star of a level. The star must still
    // be in range to find it.
    return expEntry(kHeroExp, star, level).gold;
}

int Configs::getGoldNeededToSacrificeSoldier(int star, int level) {
    return expEntry(kSoldierExp, star, level).gold;
}

// The index keeps the requirements of a star for all attack types together, and each call picks
// out those of one type. Any kind other than kItemHero is taken as a soldier.
Array* Configs::getEnhanceResc(int kind, int star, int attackType) {
    const std::string table = kind == kItemHero ? "enhance_hero" : "enhance_soldier";
    const Dictionary* byStar = index(table, [&](Dictionary& stars) {
        for (const Record& line : records(table, 1)) {
            Array* requirements = Array::create();
            for (int field = 1; line.has(field); ++field) {
                // An empty field is skipped, so lines may have gaps or trailing separators without
                // adding a requirement of zeros.
                if (!line.text(field).empty()) requirements->add(enhanceRequirement(line.record(field)));
            }
            // The star comes from the line's position: the first line after the header is star 1.
            stars.set(stars.count() + 1, requirements);
        }
    });
    const Array* all = byStar->array(star);
    // Null means that the star has no line. A star whose requirements all belong to other attack
    // types gives an empty list instead.
    if (!all) return nullptr;

    // Entries are removed from a copy because the original list stays in the index and must still
    // serve the other attack types.
    Array* matching = all->copy();
    matching->removeIf<Dictionary>([&](const Dictionary* entry) { return entry->integer("atype") != attackType; });
    return matching;
}

Array* Configs::getSkillUpgradeResc(int position, int level) {
    const Dictionary* byLevel = index("skill_upgrade", [](Dictionary& levels) {
        for (const ConfigRow* row : rowsOf(readConfig("skill_upgrade"))) {
            // Position 2 at level 7 is kept under "2_7", the order in which the lookup below
            // builds its key.
            levels.set(keyOf({row->integer("position"), row->integer("level")}), skillRequirements(*row));
        }
    });
    return byLevel->array(keyOf({position, level}));
}

int Configs::getHeroAndSoldierLevelLimit(int level) {
    const ConfigRow* row = firstRowWith("userlevel", "level", level);
    return row ? row->integer("hero_soldier_level_limit") : 0;
}

ConfigRow* Configs::getUserConfig(int line) {
    Dictionary* byLine = index("user", [](Dictionary&) {});
    if (!byLine->contains(line)) byLine->set(line, readConfigOfLine("user", line));
    return byLine->dictionary(line);
}
