#include "engine/values/Parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace engine {

namespace {

std::string_view skipBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return text;
}

// from_chars takes neither blanks nor a plus sign.
std::string_view skipToNumber(std::string_view text) {
    text = skipBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// The numbers of a text with the given shape, in which each '#' stands for one; all zeros for any other text.
template <size_t Count>
std::array<float, Count> readShape(std::string_view text, std::string_view shape) {
    std::array<float, Count> numbers{};
    size_t found = 0;
    for (const char expected : shape) {
        text = skipBlanks(text);
        if (expected == '#') {
            const size_t length = std::min(text.find_first_of("{},"), text.size());
            numbers[found++] = toFloat(text.substr(0, length));
            text.remove_prefix(length);
        } else if (text.starts_with(expected)) {
            text.remove_prefix(1);
        } else {
            return {};
        }
    }
    return numbers;
}

}  // namespace

int64_t toInt64(std::string_view text) {
    using Limits = std::numeric_limits<int64_t>;
    text = skipToNumber(text);
    int64_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

double toDouble(std::string_view text) {
    text = skipToNumber(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Words such as "info" and "nanny" would otherwise read as infinity and not-a-number.
    return std::isfinite(value) ? value : 0;
}

float toFloat(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(toDouble(text), -kLargest, kLargest));
}

bool toBool(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

Point toPoint(std::string_view text) {
    const auto [x, y] = readShape<2>(text, "{#,#}");
    return {x, y};
}

Size toSize(std::string_view text) {
    const Point extent = toPoint(text);
    return {extent.x, extent.y};
}

Rect toRect(std::string_view text) {
    const auto [x, y, width, height] = readShape<4>(text, "{{#,#},{#,#}}");
    return {x, y, width, height};
}

}  // namespace engine
