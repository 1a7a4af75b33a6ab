/*
 * Reads the atlas text in one pass, cutting line after line off its front. What a line means
 * depends on the lines before it, which `parse` remembers as a place: between pages, in a page's
 * header or in a region. Sizes are checked only after the pass, because a region's properties may
 * come in any order.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <charconv>

namespace engine::skeleton {
namespace {

std::string_view trimmed(std::string_view text) {
    // The carriage return is included, so Windows line ends read the same and a line of blanks
    // counts as empty.
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Cuts off and returns what stands before the separator, or everything when there is none.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // The separator goes too. Without one the head is the whole text, and the minimum keeps the
    // cut within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

int takeNumber(std::string_view& text) {
    const std::string_view digits = takeUntil(text, ',');
    int number = 0;
    // Reading stops at the first character that is no digit, so "12px" gives 12, while empty or
    // overflowing text throws.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) {
        throw FormatError("the atlas lacks a number");
    }
    return number;
}

template <class Pair>
Pair readPair(std::string_view text) {
    const int first = takeNumber(text);
    return {first, takeNumber(text)};
}

void readProperty(std::string_view line, Atlas::Region& region) {
    // Other keys are passed over without reading their values, which may therefore have any form.
    const std::string_view key = takeUntil(line, ':');
    if (key == "rotate") region.rotated = trimmed(line) == "true";
    if (key == "xy") region.corner = readPair<Point>(line);
    if (key == "size") region.size = readPair<Size>(line);
    if (key == "orig") region.untrimmed = readPair<Size>(line);
    if (key == "offset") region.offset = readPair<Point>(line);
}

bool isEmpty(Size size) {
    return size.width <= 0 || size.height <= 0;
}

}  // namespace

Atlas Atlas::parse(std::string_view text) {
    enum class Place { kBetweenPages, kPageHeader, kRegion };

    Atlas atlas;
    Place place = Place::kBetweenPages;
    while (!text.empty()) {
        const std::string_view line = takeUntil(text, '\n');
        if (line.empty()) {
            place = Place::kBetweenPages;
        } else if (place == Place::kBetweenPages) {
            // The first line after a gap names a page, even if it contains a colon. Header lines
            // with a colon are then skipped until a line without one names a region.
            atlas.pages.emplace_back(line);
            place = Place::kPageHeader;
        } else if (line.find(':') == std::string_view::npos) {
            Region& region = atlas.regions.emplace_back();
            region.name = line;
            region.page = static_cast<int>(atlas.pages.size()) - 1;
            place = Place::kRegion;
        } else if (place == Place::kRegion) {
            readProperty(line, atlas.regions.back());
        }
    }

    if (atlas.pages.empty()) throw FormatError("the atlas has no page");
    for (Region& region : atlas.regions) {
        if (isEmpty(region.size)) throw FormatError("region '" + region.name + "' has no size");
        // A region without an original size counts as untrimmed.
        if (isEmpty(region.untrimmed)) region.untrimmed = region.size;
    }
    return atlas;
}

}  // namespace engine::skeleton
