#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One family of readers for bytes that come from outside.
struct Target {
    std::string name;
    /// Feeds the bytes to the readers, and uses whatever they make of them.
    void (*read)(std::string_view bytes);
    /// Well-formed inputs to start from.
    std::vector<std::string> (*seeds)();

    void run(std::string_view bytes) const;
};

/// The first call points the game at the sample world.
const std::vector<Target>& targets();

}  // namespace fuzz
