/*
 * Turns table files into rows whose columns are looked up by name. The first use of a name reads
 * its file, splits the header line and the rows, and caches the result. Lookups then walk the rows
 * in file order and compare columns as integers. Rows point back to the `complain_` of their
 * `Tables`, which must therefore outlive them and stay where it is.
 */
#include "devserver/world/Tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "devserver/world/Refusal.h"
#include "devserver/world/ScrambleKey.h"
#include "devserver/world/Text.h"

namespace devserver {
namespace {

const std::string kNothing;

// An empty or missing cell counts as 0, so `{{"star", 0}}` also matches a row without a star. An
// empty key matches every row.
bool matches(const Row& row, Table::Key key) {
    return std::all_of(key.begin(), key.end(),
                       [&](const auto& part) { return row.integer(part.first) == part.second; });
}

std::string unscramble(std::string bytes) {
    const std::string_view key = kScrambleKey;
    // XOR undoes itself, and the key starts again whenever it runs out.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

}  // namespace

Row::Row() : header_(std::make_shared<const Header>()) {}

// A later field under a repeated name replaces the earlier one; fields beyond the last name are dropped.
Row::Row(std::shared_ptr<const Header> header, std::vector<std::string> fields)
    : header_(std::move(header)), fields_(std::move(fields)) {
    const std::vector<std::string>& names = header_->names;
    for (size_t i = 0; i < std::min(names.size(), fields_.size()); ++i) named_[names[i]] = fields_[i];
}

const std::string& Row::text(const std::string& column) const {
    const auto found = named_.find(column);
    if (found != named_.end()) return found->second;
    if (header_->complain && !header_->columns.contains(column)) {
        (*header_->complain)(fmt::format("table \"{}\" has no column \"{}\"", header_->table, column));
    }
    return kNothing;
}

int Row::integer(const std::string& column) const {
    return std::atoi(text(column).c_str());
}

double Row::number(const std::string& column) const {
    return std::atof(text(column).c_str());
}

const Row* Table::find(Key key) const {
    const auto found = std::find_if(begin(), end(), [&](const Row& row) { return matches(row, key); });
    return found == end() ? nullptr : &*found;
}

const Row& Table::get(Key key) const {
    const Row* row = find(key);
    require(row != nullptr, code::kMalformed);
    return *row;
}

std::vector<const Row*> Table::all(Key key) const {
    std::vector<const Row*> rows;
    for (const Row& row : *this) {
        if (matches(row, key)) rows.push_back(&row);
    }
    return rows;
}

const Table& Tables::operator[](const std::string& name) {
    // The entry is made before reading, so a missing table stays cached as an empty one. Returned
    // references remain valid, because a map does not move its values.
    const auto [entry, isNew] = tables_.try_emplace(name);
    if (!isNew) return entry->second;
    const std::vector<std::string> text = lines(name);
    if (text.empty()) return entry->second;
    auto header = std::make_shared<Header>(Header{.table = name, .names = split(text[0], ';'), .complain = &complain_});
    header->columns.insert(header->names.begin(), header->names.end());
    for (size_t i = 1; i < text.size(); ++i) entry->second.emplace_back(header, split(text[i], ';'));
    return entry->second;
}

std::vector<std::string> Tables::lines(const std::string& name) const {
    std::vector<std::string> kept = split(read(name), '\n');
    // A final line break leaves an empty last piece, which goes here too.
    std::erase_if(kept, [](const std::string& line) { return line.empty() || line[0] == '#'; });
    return kept;
}

int Tables::setting(const std::string& key) {
    return std::atoi(settingText(key).c_str());
}

const std::string& Tables::settingText(const std::string& key) {
    const Table& system = (*this)["system"];
    // Searched from the end, so the last of several rows with the same key wins.
    const auto last =
        std::find_if(system.rbegin(), system.rend(), [&](const Row& row) { return row.text("key") == key; });
    if (last != system.rend()) return last->text("value");
    complain_(fmt::format("table \"system\" has no key \"{}\"", key));
    return kNothing;
}

int Tables::price(const std::string& key, int timesPaid) {
    const std::vector<int> prices = integersIn(settingText(key));
    // With prices 10, 20 and 50, `timesPaid` 1 gives 20, and 7 is cut to index 2, giving 50.
    return prices.empty() ? 0 : prices[std::min<size_t>(timesPaid, prices.size() - 1)];
}

std::string Tables::read(const std::string& name) const {
    // All folders are tried for a plain file first, so one in the last folder beats a scrambled
    // one in the first. Among files of the same sort the earlier folder wins.
    for (const std::string& folder : folders_) {
        if (auto plain = readFile(fmt::format("{}/{}.debug", folder, name))) return *plain;
    }
    for (const std::string& folder : folders_) {
        if (auto scrambled = readFile(fmt::format("{}/{}.conf", folder, name))) return unscramble(*scrambled);
    }
    return {};
}

}  // namespace devserver
