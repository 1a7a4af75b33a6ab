#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines, in points.
struct TextLayout {
    struct Letter {
        char32_t code;
        float x;  // From the start of its line.
    };
    struct Line {
        std::vector<Letter> letters;  // Without the spaces.
        float width = 0;
    };

    /// Lines end at line breaks and, unless `maxWidth` is 0, before they grow wider than that: at a space, next to a
    /// CJK character, or failing those inside the word. An empty text has no lines.
    static TextLayout of(std::string_view text, Font& font, float fontSize, float maxWidth);

    std::vector<Line> lines;
    float width = 0;
    float lineHeight = 0;
    float baseline = 0;  // From the top of a line.

    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

}  // namespace engine
