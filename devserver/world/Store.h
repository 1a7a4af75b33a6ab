#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

/// The SQLite file that holds the world: one JSON document for each account and one for what they share.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Runs one statement with its "?" parameters and returns the first column of each row. Throws on an error.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string> parameters = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace devserver
