#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartALine = U",.!?:;)]}%，。、！？：；）】》」』’”…～";
constexpr std::u32string_view kNeverEndALine = U"([{（【《「『‘“";
/// Lets a text fit a box of exactly its own measured width.
constexpr float kTolerance = 0.01f;

/// With every line break as "\n", tabs as spaces, and no other control characters.
std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        if (text.starts_with("\r\n")) text.remove_prefix(1);
        const char32_t code = utf8::take(text);
        if (code == '\r' || code == '\n') {
            codes += U'\n';
        } else if (code == '\t' || code >= ' ') {
            codes += std::max(code, U' ');
        }
    }
    return codes;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (isWide(before) || isWide(after)) && kNeverStartALine.find(after) == std::u32string_view::npos &&
           kNeverEndALine.find(before) == std::u32string_view::npos;
}

/// Where a word too long for a line is cut: before the letter that overflows, or earlier so that a mark such as "!"
/// does not begin the next line alone.
size_t cutInWord(std::u32string_view codes, size_t overflowing) {
    size_t cut = overflowing;
    while (cut > 1 && kNeverStartALine.find(codes[cut]) != std::u32string_view::npos) --cut;
    return cut;
}

/// How many characters of a paragraph go on its first line; at least one. Spaces may hang over the end.
size_t fittingLength(std::u32string_view codes, Font& font, float fontSize, float maxWidth) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0 && canBreakBetween(codes[i - 1], codes[i])) lastBreak = i;
        width += font.getAdvance(codes[i]) * fontSize;
        if (i > 0 && codes[i] != ' ' && width > maxWidth + kTolerance) {
            return lastBreak > 0 ? lastBreak : cutInWord(codes, i);
        }
    }
    return codes.size();
}

TextLayout::Line setLine(std::u32string_view codes, Font& font, float fontSize) {
    TextLayout::Line line;
    for (const char32_t code : codes) {
        if (code != ' ') line.letters.push_back({code, line.width});
        line.width += font.getAdvance(code) * fontSize;
    }
    return line;
}

void addParagraph(TextLayout& layout, std::u32string_view codes, Font& font, float fontSize, float maxWidth) {
    do {
        std::u32string_view line =
            maxWidth > 0 ? codes.substr(0, fittingLength(codes, font, fontSize, maxWidth)) : codes;
        codes.remove_prefix(line.size());
        // The spaces at which a line wraps must not push it off centre.
        while (!codes.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        layout.lines.push_back(setLine(line, font, fontSize));
        layout.width = std::max(layout.width, layout.lines.back().width);
    } while (!codes.empty());
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, Font& font, float fontSize, float maxWidth) {
    TextLayout layout;
    const float faceHeight = (font.getAscent() + font.getDescent()) * fontSize;
    layout.lineHeight = std::round(faceHeight);
    layout.baseline = font.getAscent() * fontSize + (layout.lineHeight - faceHeight) / 2;

    const std::u32string codes = decode(text);
    if (codes.empty()) return layout;
    for (size_t start = 0; start <= codes.size();) {
        const size_t end = std::min(codes.find(U'\n', start), codes.size());
        addParagraph(layout, std::u32string_view(codes).substr(start, end - start), font, fontSize, maxWidth);
        start = end + 1;
    }
    return layout;
}

}  // namespace engine
