#include "core/config/TableFile.h"

#include "core/Configs.h"
#include "core/Utils.h"
#include "core/config/Encode.h"
#include "engine/services/Files.h"

namespace table_file {

std::vector<std::string> rawLines(std::string_view name) {
    if (const auto plain = engine::files::read(std::string(name) + ".debug")) return Utils::splitStr(*plain, "\n");

    Encode scrambled(engine::files::read(std::string(name) + ".conf").value_or(""));
    scrambled.decode();
    return Utils::splitStr(scrambled.getText(), "\n");
}

std::string path(std::string_view name) {
    std::string plain = engine::files::find(std::string(name) + ".debug");
    return plain.empty() ? engine::files::find(std::string(name) + ".conf") : plain;
}

std::vector<Record> records(std::string_view name, size_t skipped) {
    std::vector<std::string> lines;
    Configs::readFile(name, lines);
    std::vector<Record> result;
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
