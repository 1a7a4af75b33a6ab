#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace devserver {

/// Told of a name that a table does not have.
using Complaint = std::function<void(const std::string& problem)>;

/// The columns of a table, shared by its rows.
struct Header {
    std::string table;
    std::vector<std::string> names;
    std::set<std::string, std::less<>> columns;
    /// Null for a row that stands for no row at all.
    const Complaint* complain = nullptr;
};

/// One line of a table. A column that the table has and a row cut short lacks reads as empty text or 0; a column that
/// the table does not have reads the same and is complained of.
class Row {
public:
    /// A row of no table, whose every column reads as empty without a word.
    Row();
    Row(std::shared_ptr<const Header> header, std::vector<std::string> fields);

    /// Whether the row holds the column, without a word when it does not.
    bool has(const std::string& column) const { return named_.contains(column); }
    const std::string& text(const std::string& column) const;
    int integer(const std::string& column) const;
    double number(const std::string& column) const;
    /// By position, for the tables whose columns have no useful names.
    const std::vector<std::string>& fields() const { return fields_; }

private:
    std::shared_ptr<const Header> header_;
    std::map<std::string, std::string, std::less<>> named_;
    std::vector<std::string> fields_;
};

/// The rows under a table's header line.
class Table : public std::vector<Row> {
public:
    /// Columns and the numbers they must hold: `{{"mid", 3}, {"star", 2}}`.
    using Key = std::initializer_list<std::pair<const char*, int>>;

    const Row* find(Key key) const;
    /// Refuses the request when there is no such row.
    const Row& get(Key key) const;
    std::vector<const Row*> all(Key key) const;
};

/// The game's own tables, plain or scrambled, read on first use.
class Tables {
public:
    /// `complain` hears of every column and setting asked for that a table does not have.
    Tables(const std::vector<std::filesystem::path>& folders, Complaint complain)
        : folders_(folders.begin(), folders.end()), complain_(std::move(complain)) {}

    /// Empty when there is no such table.
    const Table& operator[](const std::string& name);
    /// Without comments and empty lines; for the tables that have no header.
    std::vector<std::string> lines(const std::string& name) const;

    /// A value of the "system" table; one that it does not have is complained of and reads as 0.
    int setting(const std::string& key);
    const std::string& settingText(const std::string& key);
    /// The price after `timesPaid` earlier purchases, from a setting that lists prices; the last one repeats.
    int price(const std::string& key, int timesPaid);

    const std::vector<std::string>& folders() const { return folders_; }

private:
    std::string read(const std::string& name) const;

    std::vector<std::string> folders_;
    Complaint complain_;
    std::map<std::string, Table> tables_;
};

}  // namespace devserver
