#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EngineTypes.h"
#include "core/Record.h"
#include "engine/values/Values.h"

/// What the getters of Configs share.
namespace table_file {

/// The columns of a table, shared by its rows.
struct Header {
    /// The table's name, or its header line when the rows were made from bare lines.
    std::string table;
    /// In file order; a name may stand twice.
    std::vector<std::string> names;
    std::set<std::string, std::less<>> columns;
    /// What a name of this table is called.
    std::string_view noun = "column";
};

/// A row that logs the reading of a column that its table does not have (or of a key, in a table of keys and values). A
/// column that the table has and the row lacks, being cut short, reads as empty without a word.
class TableRow final : public engine::Dictionary {
public:
    static TableRow* create(std::shared_ptr<const Header> header);

protected:
    void missing(const engine::Key& key) const override;

private:
    std::shared_ptr<const Header> header_;
};

/// The header of a table from its first line.
std::shared_ptr<const Header> headerOf(std::string table, std::string_view names);
/// The row of one line of values under that header.
TableRow* rowOf(std::string_view values, const std::shared_ptr<const Header>& header);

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
