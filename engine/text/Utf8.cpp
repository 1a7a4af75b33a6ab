/*
 * Decodes one UTF-8 character per call and shortens the caller's view by the bytes it used, at
 * least one, so a loop over a text ends.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine::utf8 {

char32_t take(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, since it may start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Turns away overlong forms: C0 80 decodes to 0, below 0x80.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallestOfLength[length] || code > 0x10FFFF || isSurrogate ? kReplacement : code;
}

}  // namespace engine::utf8
