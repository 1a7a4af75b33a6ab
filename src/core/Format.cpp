/*
 * Turns a printf-style pattern and typed arguments into text. formatList copies plain text
 * through, readMarker parses what starts at a percent sign, and fill converts the matching
 * argument before the library prints it. The conversion letter picks asInteger, asReal or asText
 * whatever kind was passed, so letter and argument cannot disagree.
 */
#include "core/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/values/Parse.h"

namespace {

constexpr size_t kMaxSizeDigits = 3;  // Keeps a width or precision from asking for gigabytes.

/// One "%..." conversion of a pattern.
struct Marker {
    size_t length = 0;
    int position = 0;     // The n of "%n$"; 0 takes the next argument.
    std::string options;  // Flags, width and precision.
    char conversion = 0;
};

// Cuts the leading run of the given characters, at most `most` of them, off the front of the text.
// If all of the text matches, the search gives npos and the minimum falls back to `most`.
std::string_view takeAnyOf(std::string_view& text, std::string_view characters, size_t most) {
    const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(characters), most));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view takeDigits(std::string_view& text) {
    return takeAnyOf(text, "0123456789", kMaxSizeDigits);
}

/// The marker that `text` begins with. The blank flag is left out, so that "50% of" is plain text.
std::optional<Marker> readMarker(std::string_view text) {
    Marker marker;
    std::string_view rest = text.substr(1);
    std::string_view afterDigits = rest;
    // Digits are a position only before a dollar sign, as in "%2$s". Otherwise `rest` has not
    // moved, and "%05d" is read again below as flag 0 and width 5.
    if (const auto digits = takeDigits(afterDigits); !digits.empty() && afterDigits.starts_with('$')) {
        marker.position = engine::toInt(digits);
        rest = afterDigits.substr(1);
    }
    marker.options = takeAnyOf(rest, "-+#0", 4);
    marker.options += takeDigits(rest);
    if (!takeAnyOf(rest, ".", 1).empty()) marker.options.append(".").append(takeDigits(rest));
    takeAnyOf(rest, "hlz", 2);

    // A fourth digit of a width ends up here and is no conversion, so "%1234d" stays plain text.
    const std::string_view conversion = takeAnyOf(rest, "diuxXofFeEgGcs", 1);
    if (conversion.empty()) return std::nullopt;
    marker.conversion = conversion.front();
    marker.length = text.size() - rest.size();
    return marker;
}

std::string fill(const Marker& marker, const FormatArg& argument) {
    const std::string start = "%" + marker.options;
    try {
        if (marker.conversion == 's') return fmt::sprintf(start + 's', argument.asText());
        if (marker.conversion == 'c') return std::string(1, static_cast<char>(argument.asInteger()));
        if (std::string_view("fFeEgG").find(marker.conversion) != std::string_view::npos) {
            return fmt::sprintf(start + marker.conversion, argument.asReal());
        }
        // The pattern's own h, l or z was skipped, so "ll" matches the long long passed here.
        return fmt::sprintf(start + "ll" + marker.conversion, static_cast<long long>(argument.asInteger()));
    } catch (const fmt::format_error&) {
        return argument.asText();  // The options do not go with the conversion.
    }
}

}  // namespace

int64_t FormatArg::asInteger() const {
    // Casting a real beyond the range of int64_t is undefined; 9e18 lies just inside the limit of
    // about 9.22e18. Clamping does not catch NaN, hence its own test.
    constexpr double kLargest = 9e18;
    if (kind_ == Kind::kText) return engine::toInt64(text_);
    if (kind_ == Kind::kInteger) return integer_;
    return std::isnan(real_) ? 0 : static_cast<int64_t>(std::clamp(real_, -kLargest, kLargest));
}

double FormatArg::asReal() const {
    if (kind_ == Kind::kText) return engine::toDouble(text_);
    return kind_ == Kind::kReal ? real_ : static_cast<double>(integer_);
}

std::string FormatArg::asText() const {
    if (kind_ == Kind::kText) return std::string(text_);
    return kind_ == Kind::kReal ? fmt::format("{:g}", real_) : std::to_string(integer_);
}

std::string formatList(std::string_view pattern, FormatArgs args) {
    std::string result;
    size_t next = 0;
    for (size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent);

        const std::optional<Marker> marker = readMarker(pattern);
        if (!marker) {
            result += '%';
            // "%%" goes as a pair and prints one sign; any other unread sign goes alone, so the
            // loop still advances.
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
            continue;
        }
        // Numbered markers leave `next` alone: "%2$s %s" prints the second argument, then the
        // first.
        const size_t index = marker->position > 0 ? static_cast<size_t>(marker->position - 1) : next++;
        if (index < args.size()) {
            result += fill(*marker, args.begin()[index]);
        } else {
            result += pattern.substr(0, marker->length);
        }
        pattern.remove_prefix(marker->length);
    }
    return result.append(pattern);
}
