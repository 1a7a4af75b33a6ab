#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine::skeleton {

/// What is wrong with a skeleton or atlas file. It never leaves the skeleton reader.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Says where a skeleton's pictures lie on its image pages.
struct Atlas {
    struct Region {
        std::string name;
        int page = 0;
        Point corner;          // Top left on the page.
        Size size;             // Upright, whichever way the picture is stored.
        bool rotated = false;  // Stored a quarter turn counter-clockwise.
        Size untrimmed;        // Before the transparent border was cut off.
        Point offset;          // Of the bottom left corner within the untrimmed picture.
    };

    /// Throws FormatError.
    static Atlas parse(std::string_view text);

    std::vector<std::string> pages;
    std::vector<Region> regions;
};

}  // namespace engine::skeleton
