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

void Configs::clearCaches() {
    caches_ = {};
}

void Configs::readFile(std::string_view name, std::vector<std::string>& lines) {
    for (std::string& line : rawLines(name)) {
        if (!line.empty() && line.front() != '#') lines.push_back(std::move(line));
    }
}

std::string Configs::readFile(std::string_view name, int line) {
    return Record(rawLines(name)).text(line);
}

ConfigTable* Configs::readConfig(std::string_view name) {
    std::vector<std::string> lines;
    readFile(name, lines);
    if (lines.empty()) return nullptr;

    ConfigTable* table = Array::create();
    for (size_t i = 1; i < lines.size(); ++i) table->add(parseProperties(lines[i], lines.front()));
    return table;
}

ConfigRow* Configs::readConfigOfLine(std::string_view name, int line) {
    const Record lines(rawLines(name));
    return lines.text(line).empty() ? nullptr : parseProperties(lines.text(line), lines.text(0));
}

ConfigRow* Configs::parseProperties(std::string_view values, std::string_view names) {
    const auto fields = Utils::splitStr(values, ";");
    const auto columns = Utils::splitStr(names, ";");
    ConfigRow* row = Dictionary::create();
    for (size_t i = 0; i < std::min(fields.size(), columns.size()); ++i) row->setText(columns[i], fields[i]);
    return row;
}

ConfigTable* Configs::getConfig(const std::string& name) {
    RefPtr<ConfigTable>& table = caches_.tables[name];
    if (!table) table = readConfig(name);
    return table;
}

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

ConfigRow* Configs::firstRowWith(const std::string& table, const char* column, int value) {
    const ConfigTable* rows = getConfig(table);
    if (!rows) return nullptr;
    return rows->find<ConfigRow>([&](const ConfigRow* row) { return row->integer(column) == value; });
}

Dictionary* Configs::keyValues(const std::string& table) {
    return index(table, [&](Dictionary& values) {
        for (const ConfigRow* row : rowsOf(readConfig(table))) values.setText(row->text("key"), row->text("value"));
    });
}
