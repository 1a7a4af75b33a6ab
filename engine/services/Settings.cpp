/*
 * Keeps settings as texts in a sorted map, loaded from a file in the writable folder on first use
 * and written back whole on each change. Every getter and setter goes through one shared store,
 * which compares the folder it loaded from with the current writable path and loads again when
 * they differ. Escaping keeps separators and line breaks out of keys and values, so the parser can
 * split on the raw characters.
 */
#include "engine/services/Settings.h"

#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/values/Parse.h"

namespace engine::settings {

namespace {

constexpr std::string_view kLogTag = "settings";
constexpr std::string_view kFileName = "settings.txt";

// The file is a "key=value" line for each setting. The last line shows that none was cut off.
constexpr std::string_view kLastLine = "end\n";
// Paired by position with the letters below, so both must keep the same order and length.
constexpr std::string_view kReserved = "\\\n=";
constexpr std::string_view kEscapes = "\\ne";

using Values = std::map<std::string, std::string, std::less<>>;

// For example, the key "a=b" is written as "a\eb", so the first bare "=" in a line is always the
// separator.
std::string escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const size_t reserved = kReserved.find(character);
        if (reserved != std::string_view::npos) escaped += '\\';
        escaped += reserved == std::string_view::npos ? character : kEscapes[reserved];
    }
    return escaped;
}

std::string unescape(std::string_view escaped) {
    std::string text;
    for (size_t i = 0; i < escaped.size(); ++i) {
        const bool isEscape = escaped[i] == '\\' && i + 1 < escaped.size();
        // Steps past the backslash, so the next line reads the character after it. An unknown
        // escape yields that character alone, and a lone backslash at the end stays.
        const size_t reserved = isEscape ? kEscapes.find(escaped[++i]) : std::string_view::npos;
        text += reserved == std::string_view::npos ? escaped[i] : kReserved[reserved];
    }
    return text;
}

std::optional<Values> parse(std::string_view content) {
    Values values;
    while (content != kLastLine) {
        const size_t end = content.find('\n');
        const size_t separator = content.find('=');
        // A missing "=" gives npos, which is also greater than `end`. Content cut off after a full
        // line runs empty without reaching the last line, and fails here too.
        if (end == std::string_view::npos || separator > end) return std::nullopt;
        // In "a=1\nend\n" the separator is at 1 and the end at 3, so the value is one character
        // from position 2. A repeated key keeps its last value.
        values[unescape(content.substr(0, separator))] = unescape(content.substr(separator + 1, end - separator - 1));
        content.remove_prefix(end + 1);
    }
    return values;
}

/// The settings of the current writable path, read on first use.
class Store {
public:
    // The pointer is good only until the values next change or are loaded again.
    const std::string* find(std::string_view key) {
        load();
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, std::string_view value) {
        // An unchanged value costs no disk write.
        if (const std::string* stored = find(key); stored && *stored == value) return;
        values_[std::string(key)] = value;
        save();
    }

    // A writable path is never empty, so the next look-up sees a difference and loads again.
    void forget() { folder_.clear(); }

private:
    std::string path() const { return folder_ + std::string(kFileName); }

    void load() {
        if (folder_ == files::writablePath()) return;
        // Remembered before reading, so a missing or damaged file is not tried again at each
        // look-up.
        folder_ = files::writablePath();
        values_.clear();

        const auto content = files::read(path());
        if (!content) return;
        if (auto parsed = parse(*content)) {
            values_ = std::move(*parsed);
        } else {
            log::warning(kLogTag, "{} is damaged; using the defaults", path());
        }
    }

    void save() const {
        std::string content;
        for (const auto& [key, value] : values_) content += escape(key) + '=' + escape(value) + '\n';
        content += kLastLine;
        // A failed write is only logged; the new value still holds in memory.
        if (!files::write(path(), content, files::Access::kOwnerOnly)) log::error(kLogTag, "cannot write {}", path());
    }

    std::string folder_;
    Values values_;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

bool contains(std::string_view key) {
    return store().find(key) != nullptr;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = store().find(key);
    return value ? *value : std::string(fallback);
}

int getInteger(std::string_view key, int fallback) {
    const std::string* value = store().find(key);
    // The fallback stands for a missing key only; a stored text goes through the conversion
    // whatever it holds.
    return value ? toInt(*value) : fallback;
}

bool getBool(std::string_view key, bool fallback) {
    const std::string* value = store().find(key);
    return value ? toBool(*value) : fallback;
}

void setString(std::string_view key, std::string_view value) {
    store().set(key, value);
}

void setInteger(std::string_view key, int value) {
    store().set(key, std::to_string(value));
}

void setBool(std::string_view key, bool value) {
    store().set(key, value ? "true" : "false");
}

void reload() {
    store().forget();
}

}  // namespace engine::settings
