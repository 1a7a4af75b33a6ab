#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Lays the files of a zip archive over those of a folder, all of them or none: a damaged archive, or one with an
/// entry that would leave the folder, changes nothing and gives false and one log line. Either way the search paths are
/// then purged, so that what a look-up found before is looked up again. What the folder held before is kept beside it,
/// until the next package, for `restorePreviousPackage`.
bool installPackage(std::string_view zip, const std::string& folder);

/// Where what the folder held before the last package is kept.
std::string previousPackageFolder(const std::string& folder);

/// Puts back what the folder held before the last package, once; false when nothing is kept.
bool restorePreviousPackage(const std::string& folder);

}  // namespace engine
