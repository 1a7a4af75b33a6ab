#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the process, kept in a file under the writable path that only its owner can read.
/// Every change is written at once and atomically, so there is nothing to flush. A damaged file reads as defaults.
/// A value can be read as another type than it was stored with: 7 reads as "7".
namespace engine::settings {

bool contains(std::string_view key);

std::string getString(std::string_view key, std::string_view fallback = {});
int getInteger(std::string_view key, int fallback = 0);
bool getBool(std::string_view key, bool fallback = false);

void setString(std::string_view key, std::string_view value);
void setInteger(std::string_view key, int value);
void setBool(std::string_view key, bool value);

/// Forgets what is in memory, so that the next use reads the file again.
void reload();

}  // namespace engine::settings
