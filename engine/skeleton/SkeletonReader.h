#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

/// Reads the contents of a skeleton file and its atlas, multiplying every length by `scale`.
/// Anything malformed gives null and one log line that mentions `name`.
std::shared_ptr<const SkeletonData> read(std::string_view name, std::string_view json, std::string_view atlas,
                                         float scale);

}  // namespace engine::skeleton
