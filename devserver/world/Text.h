#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

/// Keeps empty pieces; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<int> parseInteger(std::string_view text);

/// Every whole number in a text, whatever stands between them: "(4,0,50)(9,1,2)" has six.
std::vector<int> integersIn(std::string_view text);

/// Replaces the protocol's separators and quotes as the game does, so that free text can travel in a field.
std::string escape(std::string_view text);

std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace devserver
