/*
 * Opens the database, makes sure that its two tables exist, and runs single statements on it. The
 * constructor sends its own setup through `run`, so a file that cannot be used makes construction
 * throw. Each call prepares, binds, steps and finalizes its statement, so nothing stays open
 * between calls except a transaction that the caller began.
 */
#include "devserver/world/Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace devserver {
namespace {

constexpr int kBusyTimeoutMs = 2000;

sqlite3* open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);  // A failure shows in the first statement.
    return database;
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(open(file), sqlite3_close) {
    // Set before the first statement, so that even the setup waits up to 2 s for another
    // connection's lock.
    sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);
    // With a write-ahead log, a commit survives the process being killed without waiting for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, name TEXT UNIQUE, document TEXT)");
    run("CREATE TABLE IF NOT EXISTS shared (id INTEGER PRIMARY KEY, document TEXT)");
}

std::vector<std::string> Store::run(const char* sql, std::initializer_list<std::string> parameters) {
    const auto failure = [&] {
        return std::runtime_error(std::string("the save cannot be used: ") + sqlite3_errmsg(database_.get()));
    };
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) throw failure();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string& parameter : parameters) {
        // The strings are not copied: they live in the caller's list, which outlasts the stepping
        // below. Numbers travel as text too, and the integer columns convert them.
        sqlite3_bind_text(prepared, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    std::vector<std::string> column;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        column.emplace_back(text ? text : "");
    }
    if (status != SQLITE_DONE) throw failure();
    return column;
}

}  // namespace devserver
