#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EngineTypes.h"
#include "core/Record.h"
#include "engine/values/Values.h"

/// What the getters of Configs share.
namespace table_file {

/// Every line of a table's file, empty and comment lines included.
std::vector<std::string> rawLines(std::string_view name);
/// The full path of the file that `rawLines` reads: the plain one, else the scrambled one; empty when there is none.
std::string path(std::string_view name);
/// The lines that are neither empty nor comments, split into fields, without the first `skipped` of them.
std::vector<Record> records(std::string_view name, size_t skipped = 0);

/// The rows of a table that may be missing.
engine::Items<Dictionary> rowsOf(const Array* table);
/// The key "1_2_3" of several numbers.
std::string keyOf(std::initializer_list<int> numbers);
Dictionary* integerEntry(std::initializer_list<std::pair<const char*, int>> values);

}  // namespace table_file
