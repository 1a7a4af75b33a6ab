#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

/// What the command line's values stand for. A malformed one throws std::runtime_error with a line for the user.
namespace desktop {

/// "720x1280", in pixels.
engine::Size parseFrameSize(std::string_view text);

/// The game's folder under the XDG data folder.
std::filesystem::path defaultHome();

/// Writes a server list that leads to "HOST:PORT", for both sign-in and play, into a folder of its own under `home`.
/// That folder is returned, to go first in the search paths.
std::filesystem::path writeServerOverlay(std::string_view address, const std::filesystem::path& home);

}  // namespace desktop
