// Stage lists, wave layouts and the special and diamond dungeons.

#include "core/Configs.h"
#include "core/Utils.h"
#include "core/config/OpeningHours.h"
#include "core/config/TableFile.h"

using namespace table_file;

namespace {

// A wave is a label, the rows of its formation, and its monsters.
constexpr size_t kFormationRows = 3;
constexpr int kFormationColumns = 7;
constexpr size_t kLinesPerWave = kFormationRows + 2;

/// The name of a dungeon's stage table, which its layout files begin with too.
std::string tableOf(int type) {
    switch (type) {
        case kDungeonNormal: return "dungeon_normal";
        case kDungeonElite: return "dungeon_elite";
        case kDungeonSpecial: return "dungeon_special";
        case kDungeonTrial: return "dungeon_trial";
        case kDungeonDiamond: return "dungeon_diamond";
        default: return {};
    }
}

// Trial and diamond stages are numbered without chapters, so getStage ignores the chapter for them
// and their layout names carry only the stage.
bool hasChapters(int type) {
    return type != kDungeonTrial && type != kDungeonDiamond;
}

// The empty array at index 0 lets a chapter number serve as the index. This needs rows sorted by
// chapter with no number skipped: chapters 1, 2, 4 would put chapter 4 at index 3.
Array* groupByChapter(const ConfigTable* stages) {
    Array* chapters = Array::create({Array::create()});
    int lastChapter = 0;
    for (ConfigRow* row : rowsOf(stages)) {
        if (const int chapter = row->integer("chapter"); chapter > lastChapter) {
            lastChapter = chapter;
            chapters->add(Array::create());
        }
        chapters->last<Array>()->add(row);
    }
    return chapters;
}

// Expects kLinesPerWave records from `lines` on: the label at 0 is skipped, 1 to 3 fill the
// matrix, and 4 holds the monsters.
Dictionary* readWave(const Record* lines, Configs& configs) {
    Array* matrix = Array::create();
    for (size_t row = 1; row <= kFormationRows; ++row) {
        Array* cells = Array::create();
        for (int column = 0; column < kFormationColumns; ++column) cells->addInteger(lines[row].integer(column));
        matrix->add(cells);
    }

    Array* bosses = Array::create();
    Array* demons = Array::create();
    for (const int uid : lines[kLinesPerWave - 1].integers()) {
        // A 0 is no monster and is left out; the others are split by isDemonBoss.
        if (uid != 0) (configs.isDemonBoss(uid) ? bosses : demons)->addInteger(uid);
    }

    Dictionary* wave = Dictionary::create();
    wave->set("matrix", matrix);
    wave->set("bosses", bosses);
    wave->set("demons", demons);
    return wave;
}

}  // namespace

Array* Configs::getStages(int type) {
    // Null for an unknown type, and for the trial, whose stages come from getTrialStages.
    if (tableOf(type).empty() || type == kDungeonTrial) return nullptr;
    // The grouped diamond list has a table of its own; getStage and getDiamondStages read
    // "dungeon_diamond" instead.
    const std::string table = type == kDungeonDiamond ? "dungeon_diamond_stages" : tableOf(type);
    RefPtr<Array>& chapters = caches_.lists[table];
    if (!chapters) chapters = groupByChapter(readConfig(table));
    return chapters;
}

ConfigRow* Configs::getStage(int type, int chapter, int stage) {
    if (!hasChapters(type)) return rowsByNumber(tableOf(type), "stage")->dictionary(stage);
    const Array* chapters = getStages(type);
    const Array* stages = chapters ? chapters->at<Array>(chapter) : nullptr;
    // Stages count from 1 and the list from 0, so stage 3 is at index 2.
    return stages && stage > 0 ? stages->at<ConfigRow>(stage - 1) : nullptr;
}

Dictionary* Configs::getTrialStages() {
    return rowsByNumber(tableOf(kDungeonTrial), "stage");
}

Dictionary* Configs::getDiamondStages() {
    return rowsByNumber(tableOf(kDungeonDiamond), "stage");
}

Array* Configs::getDungeonConfig(int type, int chapter, int stage) {
    // This is a reference to the cache entry, so assigning and filling `waves` below also fills
    // the cache.
    RefPtr<Array>& waves = caches_.lists[keyOf({type, chapter, stage})];
    if (waves) return waves;

    waves = Array::create();
    const auto lines = records(tableOf(type) + "_" + (hasChapters(type) ? keyOf({chapter, stage}) : keyOf({stage})));
    // Only whole waves are read: 12 lines give waves at 0 and 5, and the last two lines are
    // ignored.
    for (size_t first = 0; first + kLinesPerWave <= lines.size(); first += kLinesPerWave) {
        waves->add(readWave(&lines[first], *this));
    }
    return waves;
}

// The opening hours of a whole chapter are taken from its first stage.
int Configs::getTimeLeftForSpecialStage(int chapter) {
    const OpeningHours hours(getStage(kDungeonSpecial, chapter, 1));
    const int64_t now = Utils::getSystemTime();
    return hours.hasEnded(now) ? kSpecialStageEnded : hours.secondsUntilOpen(now);
}

int Configs::getTimeRemainingForSpecialStage(int chapter) {
    const OpeningHours hours(getStage(kDungeonSpecial, chapter, 1));
    const int64_t now = Utils::getSystemTime();
    // The end is tested first, so that a stage that is over is told apart from one that is merely
    // closed now. With 0 seconds left it counts as closed.
    if (hours.hasEnded(now)) return kSpecialStageEnded;
    const int seconds = hours.secondsUntilClosed(now);
    return seconds > 0 ? seconds : kSpecialStageClosed;
}

Dictionary* Configs::loadDiamondConfig() {
    return keyValues("diamond_stage_conf");
}

int Configs::getDiamondConfig(const std::string& key) {
    return loadDiamondConfig()->integer(key);
}
