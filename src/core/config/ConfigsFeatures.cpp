// Missions, activities, souls and dialogues.

#include "core/Configs.h"
#include "core/config/TableFile.h"

using namespace table_file;

namespace {

/// The first "[type,mid,param1,param2]" group; zeros when there is none.
Dictionary* missionReward(const std::string& groups) {
    // Without a closing bracket the length comes out huge and substr stops at the end of the text.
    // From "[1,2,3,4],[5,6,7,8]" only "1,2,3,4" is read.
    const size_t open = groups.find('[');
    const Record fields(open == std::string::npos ? "" : groups.substr(open + 1, groups.find(']', open) - open - 1));
    return integerEntry({{"type", fields.integer(0)},
                         {"mid", fields.integer(1)},
                         {"param1", fields.integer(2)},
                         {"param2", fields.integer(3)}});
}

Array* dialogueNamed(const Dictionary* dialogues, const std::string& name) {
    return dialogues ? dialogues->array(name) : nullptr;
}

}  // namespace

// Type 2 with subtype 5 is kept under the key "2_5", so getMissionConfig has to pass the two
// numbers in this same order.
Dictionary* Configs::loadMissionConfig() {
    return index("mission", [](Dictionary& missions) {
        for (const ConfigRow* row : rowsOf(readConfig("mission"))) {
            Dictionary* mission = integerEntry({{"param", row->integer("param")}, {"order", row->integer("order")}});
            mission->set("reward", missionReward(row->text("reward")));
            missions.set(keyOf({row->integer("type"), row->integer("subtype")}), mission);
        }
    });
}

Dictionary* Configs::getMissionConfig(int type, int subtype) {
    return loadMissionConfig()->dictionary(keyOf({type, subtype}));
}

Dictionary* Configs::loadActivitiesConfig() {
    return index("activities", [](Dictionary& activities) {
        for (const Record& line : records("activities")) {
            // The first field becomes the key and the remaining fields its list. No line is
            // skipped in the loop above, so the table's first line counts as data too.
            activities.set(line.text(0), Array::createFromTexts({line.texts().begin() + 1, line.texts().end()}));
        }
    });
}

Dictionary* Configs::getActivitiesConfig() {
    // Callers get null for a missing or empty table. The empty index itself stays kept, so the
    // file is not read again until clearCaches.
    Dictionary* activities = loadActivitiesConfig();
    return activities->empty() ? nullptr : activities;
}

Dictionary* Configs::getSoulConfigs() {
    return rowsByNumber("soul", "mid");
}

ConfigRow* Configs::getSoulConfig(int mid) {
    return getSoulConfigs()->dictionary(mid);
}

Dictionary* Configs::loadDialogue(const std::string& table) {
    // Scripts can name any table, so dialogues keep clear of the other indexes' names.
    Dictionary* byName = index("dialogue:" + table, [&](Dictionary& dialogues) {
        for (ConfigRow* row : rowsOf(readConfig(table))) {
            const std::string& name = row->text("name");
            // Rows that share a name gather in one list in file order, which is how a dialogue
            // gets several lines.
            if (!dialogues.contains(name)) dialogues.set(name, Array::create());
            dialogues.array(name)->add(row);
        }
    });
    return byName->empty() ? nullptr : byName;
}

Array* Configs::getGuideText(int guide, int step) {
    // Step 3 of guide 2 is looked up as "Guide_2_3".
    return dialogueNamed(loadDialogue("guide_texts"), formatText("Guide_%d_%d", guide, step));
}

Array* Configs::getStoryText(int chapter, int stage, int step) {
    // Chapter 1, stage 2, step 3 gives "Story1_2_3": unlike in the guide names, no underscore
    // follows the word.
    return dialogueNamed(loadDialogue("guide_texts"), formatText("Story%d_%d_%d", chapter, stage, step));
}
