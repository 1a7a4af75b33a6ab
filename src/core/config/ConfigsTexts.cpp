// The text table.

#include "core/Configs.h"
#include "core/Utils.h"
#include "core/config/TableFile.h"
#include "core/util/Utf8.h"
#include "engine/base/Log.h"

namespace {

constexpr size_t kMaxTextBytes = 999;
constexpr int kTopSkillLevel = 10;

constexpr int kKeyField = 0;
constexpr int kContentField = 1;
constexpr int kParamsField = 2;

void replaceFirst(std::string& text, std::string_view searched, std::string_view replacement) {
    if (const size_t at = text.find(searched); at != std::string::npos) text.replace(at, searched.size(), replacement);
}

/// Fills the first marker with "12(15)", or with "12%(15%)" when it is a percentage.
void fillWithNextLevel(std::string& text, int64_t current, int64_t next) {
    const size_t marker = text.find("%s");
    // The percent form counts only when it is the first marker. In "%s hits for %s%%" the first
    // marker is plain, so it gets "12(15)" and the other waits for the next call.
    if (marker != std::string::npos && marker == text.find("%s%%")) {
        replaceFirst(text, "%s%%", formatText("%d%%(%d%%)", current, next));
    } else {
        replaceFirst(text, "%s", formatText("%d(%d)", current, next));
    }
}

}  // namespace

void Configs::loadTexts() {
    // Remembered so that reloadTextsIfMoved can tell when the table resolves to another file.
    caches_.textsPath = table_file::path("texts");
    for (const Record& line : table_file::records("texts", 1)) {
        TextEntry entry{line.text(kContentField), {}};
        replaceFirst(entry.content, "x44", ",");
        // Only a line with exactly three fields has parameters. "1|2,3|4" becomes the groups {1,
        // 2} and {3, 4}.
        if (line.size() == kParamsField + 1) {
            for (const std::string& group : Utils::splitStr(line.text(kParamsField), ",")) {
                entry.groups.push_back(Utils::splitStr(group, "|"));
            }
        }
        // When a key is repeated, the last line wins.
        caches_.texts.insert_or_assign(line.text(kKeyField), std::move(entry));
    }
}

// Only empties the map; the next hasText does the reading. Pointers from findText do not survive
// this.
void Configs::reloadTexts() {
    caches_.texts.clear();
}

void Configs::reloadTextsIfMoved() {
    if (table_file::path("texts") != caches_.textsPath) reloadTexts();
}

bool Configs::hasText(std::string_view key) {
    // An empty map stands for "not loaded yet", so a table that gave no texts is tried again on
    // each call.
    if (caches_.texts.empty()) loadTexts();
    return caches_.texts.contains(key);
}

const Configs::TextEntry* Configs::findText(std::string_view key) {
    if (hasText(key)) return &caches_.texts.find(key)->second;
    // The set accepts a key only once, which limits the warning to the first miss of each key.
    if (caches_.missingTexts.emplace(key).second) engine::log::warning("text", "no text for the key \"{}\"", key);
    return nullptr;
}

std::string Configs::formatEntry(std::string_view key, FormatArgs args) {
    const TextEntry* entry = findText(key);
    if (!entry) return std::string(key);
    // The limit is applied before the escapes are replaced. That cannot push the text over it,
    // because the two characters of the escape become two bytes.
    std::string text(utf8Prefix(formatList(entry->content, args), kMaxTextBytes));
    Utils::replace(text, "\\r", "\r\n");
    return text;
}

// Fills no markers, so "%s" and "%%" stay as written. Here the escaped \r becomes a lone carriage
// return, where formatEntry makes a full line break of it.
std::string Configs::getDirectText(const std::string& key) {
    const TextEntry* entry = findText(key);
    if (!entry) return key;
    std::string text = entry->content;
    Utils::replace(text, "\\n", "\n");
    Utils::replace(text, "\\r", "\r");
    Utils::replace(text, "\\t", "\t");
    Utils::replace(text, "\\\"", "\"");
    return text;
}

std::string Configs::getTextWithParam(const std::string& key, int group) {
    const TextEntry* entry = findText(key);
    if (!entry) return key;
    std::string text = entry->content;
    // A group that does not exist leaves the text raw, with its markers and doubled percent signs.
    if (group < 0 || group >= std::ssize(entry->groups)) return text;

    // Each value takes the first marker still left, so the order in the group is the order in the
    // text: 3 and 5 turn "%s of %s" into "3 of 5".
    for (const std::string& value : entry->groups[static_cast<size_t>(group)]) replaceFirst(text, "%s", value);
    Utils::replace(text, "%%", "%");
    return text;
}

std::string Configs::getSkillDescWithConfig(const std::string& key, int level, int mid, int index) {
    return skillText(key, mid, index, level, false);
}

std::string Configs::getHeroSkillUpText(const std::string& key, int mid, int index, int level) {
    // At level 10 there is no next level to show, so only the current value is filled in.
    return skillText(key, mid, index, level, level != kTopSkillLevel);
}

std::string Configs::skillText(const std::string& key, int mid, int index, int level, bool withNextLevel) {
    const TextEntry* entry = findText(key);
    if (!entry) return key;
    std::string text = entry->content;
    // The single group holds column names of the skill's detail row, not values. Any other number
    // of groups returns the text unfilled.
    if (entry->groups.size() != 1) return text;

    const ConfigRow* detail = getSkillDetailConfig(mid, index);
    for (const std::string& column : entry->groups.front()) {
        const int64_t perLevel = detail ? detail->integer(column + "diff") : 0;
        // The column holds the value at level 1 and its "diff" partner the growth per level. With
        // 10 and 5 at level 3, next is 10 + 3 * 5 = 25 and the current value 25 - 5 = 20. Without
        // a detail row both are 0.
        const int64_t next = (detail ? detail->integer(column) : 0) + level * perLevel;
        if (withNextLevel) {
            fillWithNextLevel(text, next - perLevel, next);
        } else {
            replaceFirst(text, "%s", std::to_string(next - perLevel));
        }
    }
    // Done after the loop, because fillWithNextLevel recognises a percentage by its doubled sign.
    Utils::replace(text, "%%", "%");
    return text;
}

std::string Configs::getNetRetMessage(int code) {
    return getText(formatText("error_msg_%d", code));
}
