/*
 * Cuts text into pieces and numbers, escapes it and reads files; unusable input gives an empty
 * result.
 */
#include "devserver/world/Text.h"

#include <charconv>
#include <fstream>

namespace devserver {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // The `<=` lets a trailing separator yield a last empty piece: "a;" gives "a" and "".
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A number followed by anything else, as in "12a", is turned down.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

std::vector<int> integersIn(std::string_view text) {
    std::vector<int> numbers;
    for (const char* at = text.begin(); at < text.end();) {
        int value = 0;
        const auto [end, error] = std::from_chars(at, text.end(), value);
        if (error == std::errc()) numbers.push_back(value);
        // Where no number starts, `end` equals `at`, so one character is skipped. A minus sign
        // belongs to its number: "3-5" gives 3 and -5.
        at = std::max(end, at + 1);
    }
    return numbers;
}

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(",:;\"'").find(c) == std::string_view::npos) {
            escaped += c;
        } else {
            // The character's decimal code follows the x: a comma becomes "x44".
            escaped += "x" + std::to_string(c);
        }
    }
    return escaped;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace devserver
