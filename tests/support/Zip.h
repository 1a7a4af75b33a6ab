#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test {

/// Writes an archive of the given names and contents. Throws when it cannot.
void writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files);

}  // namespace test
