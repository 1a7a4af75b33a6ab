/*
 * Finds a table's file, unscrambles it if needed and cuts it into lines, records or rows for the
 * getters of Configs. rawLines is the one place that reads the bytes; records gets its lines
 * through Configs::readFile, which filters them. Rows made by rowOf share one header, and that
 * header lets a row tell a misspelt column from a line that was cut short.
 */
#include "core/config/TableFile.h"

#include <algorithm>

#include "core/Configs.h"
#include "core/Utils.h"
#include "core/config/Encode.h"
#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace table_file {

TableRow* TableRow::create(std::shared_ptr<const Header> header) {
    TableRow* row = engine::construct<TableRow>();
    row->header_ = std::move(header);
    return row;
}

void TableRow::missing(const engine::Key& key) const {
    // A column that the header knows is only absent from this row, which is allowed, so nothing is
    // logged.
    if (!header_->columns.contains(key.text())) {
        engine::log::error("config", "table \"{}\" has no {} \"{}\"", header_->table, header_->noun, key.text());
    }
}

std::shared_ptr<const Header> headerOf(std::string table, std::string_view names) {
    auto header = std::make_shared<Header>();
    header->table = std::move(table);
    header->names = Utils::splitStr(names, ";");
    // The list keeps repeated names because fields are matched to it by position; the set only
    // answers whether a name exists.
    header->columns.insert(header->names.begin(), header->names.end());
    return header;
}

// A later field under a repeated name replaces the earlier one; fields beyond the last name are dropped.
TableRow* rowOf(std::string_view values, const std::shared_ptr<const Header>& header) {
    const auto fields = Utils::splitStr(values, ";");
    TableRow* row = TableRow::create(header);
    // Stops at the shorter of the two, so a short line leaves its last columns unset.
    for (size_t i = 0; i < std::min(fields.size(), header->names.size()); ++i)
        row->setText(header->names[i], fields[i]);
    return row;
}

std::vector<std::string> rawLines(std::string_view name) {
    engine::files::noteAssetRead(engine::files::AssetKind::kTable, path(name));
    // The plain file wins over the scrambled one and must not be decoded, since the XOR would
    // garble it.
    if (const auto plain = engine::files::read(std::string(name) + ".debug")) return Utils::splitStr(*plain, "\n");

    // A missing file becomes an empty text, so callers see a table without content rather than an
    // error.
    Encode scrambled(engine::files::read(std::string(name) + ".conf").value_or(""));
    scrambled.decode();
    return Utils::splitStr(scrambled.getText(), "\n");
}

std::string path(std::string_view name) {
    std::string plain = engine::files::find(std::string(name) + ".debug");
    // Has to prefer the same file as rawLines, because reloadTextsIfMoved compares this path to
    // notice a change.
    return plain.empty() ? engine::files::find(std::string(name) + ".conf") : plain;
}

std::vector<Record> records(std::string_view name, size_t skipped) {
    std::vector<std::string> lines;
    Configs::readFile(name, lines);
    std::vector<Record> result;
    // `skipped` counts after the filtering, so 1 drops the header even when comments stand above
    // it.
    for (size_t i = skipped; i < lines.size(); ++i) result.emplace_back(lines[i], ';');
    return result;
}

engine::Items<Dictionary> rowsOf(const Array* table) {
    return table ? table->items<Dictionary>() : engine::Items<Dictionary>();
}

std::string keyOf(std::initializer_list<int> numbers) {
    return joinValues(numbers, "_");
}

Dictionary* integerEntry(std::initializer_list<std::pair<const char*, int>> values) {
    Dictionary* entry = Dictionary::create();
    for (const auto& [name, value] : values) entry->setInteger(name, value);
    return entry;
}

}  // namespace table_file
