// Reading tables, and the ways in which the getters keep and search them.

#include <algorithm>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "core/Utils.h"
#include "core/config/TableFile.h"

using namespace table_file;

Configs* Configs::getInstance() {
    return singleton<Configs>();
}

// Drops the references behind the pointers that the getters returned, so a caller that needs a row
// beyond this must hold its own reference. Missing text keys are warned about anew afterwards.
void Configs::clearCaches() {
    caches_ = {};
}

// Appends to what `lines` already holds. With comments gone, an index here does not match the line
// number in the file.
void Configs::readFile(std::string_view name, std::vector<std::string>& lines) {
    for (std::string& line : rawLines(name)) {
        if (!line.empty() && line.front() != '#') lines.push_back(std::move(line));
    }
}

// Counts lines as they stand in the file, empty and comment lines included.
std::string Configs::readFile(std::string_view name, int line) {
    return Record(rawLines(name)).text(line);
}

// Reads the file on each call; getConfig and index do the keeping. Null means no usable line at
// all, while a lone header gives an empty table.
ConfigTable* Configs::readConfig(std::string_view name) {
    std::vector<std::string> lines;
    readFile(name, lines);
    if (lines.empty()) return nullptr;

    ConfigTable* table = Array::create();
    const auto header = headerOf(std::string(name), lines.front());
    for (size_t i = 1; i < lines.size(); ++i) table->add(rowOf(lines[i], header));
    return table;
}

// The header has to be the very first line of the file, since comments are not skipped here as
// they are in readConfig.
ConfigRow* Configs::readConfigOfLine(std::string_view name, int line) {
    const Record lines(rawLines(name));
    return lines.text(line).empty() ? nullptr : rowOf(lines.text(line), headerOf(std::string(name), lines.text(0)));
}

ConfigRow* Configs::parseProperties(std::string_view values, std::string_view names) {
    return rowOf(values, headerOf(std::string(names), names));
}

ConfigTable* Configs::getConfig(const std::string& name) {
    // A missing table leaves null in the cache, so it is looked for again on the next call.
    RefPtr<ConfigTable>& table = caches_.tables[name];
    if (!table) table = readConfig(name);
    return table;
}

// Runs `fill` only when nothing is kept under the name, and keeps an empty result too.
// rowsByNumber, rowByPair and keyValues share these names, so one table can be indexed in only one
// way: a second shape under the same name would get the first one's keys.
Dictionary* Configs::index(const std::string& name, const std::function<void(Dictionary&)>& fill) {
    RefPtr<Dictionary>& kept = caches_.indexes[name];
    if (!kept) {
        kept = Dictionary::create();
        fill(*kept);
    }
    return kept;
}

Dictionary* Configs::rowsByNumber(const std::string& table, const char* column) {
    return index(table, [&](Dictionary& rows) {
        for (ConfigRow* row : rowsOf(readConfig(table))) rows.set(row->integer(column), row);
    });
}

ConfigRow* Configs::rowByPair(const std::string& table, const char* firstColumn, int first, const char* secondColumn,
                              int second) {
    const Dictionary* byPair = index(table, [&](Dictionary& rows) {
        for (ConfigRow* row : rowsOf(readConfig(table))) {
            rows.set(keyOf({row->integer(firstColumn), row->integer(secondColumn)}), row);
        }
    });
    return byPair->dictionary(keyOf({first, second}));
}

// Searches row by row through the cached table, so with repeated values the earliest row wins.
ConfigRow* Configs::firstRowWith(const std::string& table, const char* column, int value) {
    const ConfigTable* rows = getConfig(table);
    if (!rows) return nullptr;
    return rows->find<ConfigRow>([&](const ConfigRow* row) { return row->integer(column) == value; });
}

Dictionary* Configs::keyValues(const std::string& table) {
    RefPtr<Dictionary>& kept = caches_.indexes[table];
    if (!kept) {
        // The header lists no columns, so TableRow logs each lookup of a key that is not there,
        // calling it a "key" rather than a column.
        kept = TableRow::create(std::make_shared<const Header>(Header{.table = table, .noun = "key"}));
        for (const ConfigRow* row : rowsOf(readConfig(table))) kept->setText(row->text("key"), row->text("value"));
    }
    return kept;
}
