#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace devserver {

/// One line of a table. A missing column reads as empty text or 0.
class Row {
public:
    Row(const std::vector<std::string>& columns, std::vector<std::string> fields);

    const std::string& text(const std::string& column) const;
    int integer(const std::string& column) const;
    double number(const std::string& column) const;
    /// By position, for the tables whose columns have no useful names.
    const std::vector<std::string>& fields() const { return fields_; }

private:
    std::map<std::string, std::string> named_;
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
    explicit Tables(const std::vector<std::filesystem::path>& folders) : folders_(folders.begin(), folders.end()) {}

    /// Empty when there is no such table.
    const Table& operator[](const std::string& name);
    /// Without comments and empty lines; for the tables that have no header.
    std::vector<std::string> lines(const std::string& name) const;

    /// A value of the "system" table.
    int setting(const std::string& key);
    const std::string& settingText(const std::string& key);
    /// The price after `timesPaid` earlier purchases, from a setting that lists prices; the last one repeats.
    int price(const std::string& key, int timesPaid);

    const std::vector<std::string>& folders() const { return folders_; }

private:
    std::string read(const std::string& name) const;

    std::vector<std::string> folders_;
    std::map<std::string, Table> tables_;
};

}  // namespace devserver
