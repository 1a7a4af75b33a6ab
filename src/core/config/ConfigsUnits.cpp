// Monsters, soldiers, heroes and towers, their skills and their art.

#include "core/Configs.h"
#include "core/config/TableFile.h"
#include "engine/services/Files.h"

namespace {

constexpr int kFallbackUnit = 1;
constexpr int kFallbackBoss = 901;

bool isSpriteSheet(const std::string& file) {
    // Existence is checked first, so a missing file is never parsed. A plist without "frames" does
    // not count as art.
    const Dictionary* sheet = engine::files::exists(file) ? Dictionary::createFromFile(file) : nullptr;
    return sheet && sheet->contains("frames");
}

int findArt(int mid, int artLevel, int kind) {
    if (kind == Configs::kArtBoss) {
        const bool drawn =
            engine::files::exists(formatText("soldier%d.atlas", mid)) || isSpriteSheet(formatText("boss%d.plist", mid));
        return drawn ? mid : kFallbackBoss;
    }
    const char* view = kind == Configs::kArtFront ? "f" : "b";
    const bool drawn = engine::files::exists(formatText("soldier%d_%s.atlas", mid, view)) ||
                       isSpriteSheet(formatText("soldier%d_l%d.plist", mid, artLevel));
    return drawn ? mid : kFallbackUnit;
}

}  // namespace

ConfigRow* Configs::getDemonConfig(int uid) {
    const ConfigTable* monsters = getConfig("monster");
    // Zero and negative ids mean no monster, whereas a positive id that the table lacks falls back
    // to the last row below.
    if (uid <= 0 || !monsters) return nullptr;
    ConfigRow* row = firstRowWith("monster", "uid", uid);
    return row ? row : monsters->last<ConfigRow>();
}

bool Configs::isDemonBoss(int uid) {
    const ConfigRow* row = getDemonConfig(uid);
    // The column is checked for first because a missing one would read as 0, which here means a
    // boss. For an unknown id the answer is that of the last row.
    return row && row->contains("isboss") && row->integer("isboss") == 0;  // The column is inverted.
}

ConfigRow* Configs::getSoldierConfig(int mid, int star) {
    return rowByPair("soldier", "mid", mid, "star", star);
}

// The key joins `mid` and `star`, so hero 12 at star 3 is kept under "12_3".
ConfigRow* Configs::getHeroConfig(int mid, int star) {
    return rowByPair("hero", "mid", mid, "star", star);
}

ConfigRow* Configs::getTowerConfig(int mid, int level) {
    return rowByPair("building", "mid", mid, "level", level);
}

UltFactor Configs::getUltFactor(int mid) {
    const ConfigRow* row = rowsByNumber("ultfactor", "mid")->dictionary(mid);
    // A unit without a row gets a default UltFactor, so callers have no null to check for.
    if (!row) return {};
    return {row->integer("shots"), row->integer("hits"), row->integer("attackbuff"), row->integer("crit")};
}

// skillText takes its numbers from this row, and fills in zeros when it is null.
ConfigRow* Configs::getSkillDetailConfig(int mid, int index) {
    return rowByPair("skill_detail", "mid", mid, "idx", index);
}

ConfigRow* Configs::getBossSkillDetailConfig(int uid) {
    return rowsByNumber("boss_skill_detail", "uid")->dictionary(uid);
}

ConfigRow* Configs::getTowerSkillDetailConfig(int gemid, int level) {
    return rowByPair("gem_skill", "gemid", gemid, "level", level);
}

ConfigRow* Configs::getAttackAdjustment(int level) {
    // Goes through getConfig and a search instead of an index, so the first row of a repeated
    // level is the one used.
    return firstRowWith("attack_adjustment", "level", level);
}

int Configs::getMidExists(int mid, int level, int kind) {
    // Art is drawn for odd levels only; an even level shows the art of the level below it.
    const int artLevel = level % 2 != 0 ? level : level - 1;
    const auto [entry, isNew] = caches_.unitArt.try_emplace(table_file::keyOf({mid, artLevel, kind}));
    // Files are searched only for a new key. A fallback is kept as well, so art that appears later
    // is not noticed until clearCaches.
    if (isNew) entry->second = findArt(mid, artLevel, kind);
    return entry->second;
}
