#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"

struct FT_FaceRec_;

namespace engine {

/// Whether a character is one of the square ones of Chinese, Japanese and Korean.
constexpr bool isWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

/// How much of each pixel a glyph covers, top row first; or, for a glyph of a colour font, its pixels.
struct GlyphBitmap {
    int left = 0;  // From the pen to the top left corner, y up.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    std::vector<Color> colours;  // Premultiplied. When there are any, `coverage` is empty.

    bool isEmpty() const { return coverage.empty() && colours.empty(); }
};

/// A TrueType face. Its measures are unhinted fractions of the font size, so text takes the same room at any window
/// scale. A face of regular weight is thickened, to hold its own on top of artwork.
class Font {
public:
    /// Fonts last as long as the process. An absent or damaged file gives the first font in the search paths, and
    /// failing that one which has plausible measures and draws nothing.
    static Font& get(std::string_view file);

    /// The font that draws the characters which a label's own font lacks, such as emoji, as a phone's system fonts
    /// do; found in the search paths. An empty name, the default, draws them from the label's font. It is set before
    /// any text is drawn, as glyphs once drawn are kept.
    static void setFallback(std::string_view file);

    /// FreeType maps the file, so only the parts that glyphs come from take memory.
    explicit Font(const std::string& path = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool hasGlyphs() const { return face_ != nullptr; }
    /// Whether its glyphs are pictures of their own colours, which a label's colour does not tint.
    bool isColoured() const { return strike_ > 0; }
    bool hasGlyph(char32_t code) const;
    /// The font that draws the character: this one, or the fallback when only that has it.
    Font& forCode(char32_t code);
    /// Whether the character comes out as itself, and not as the box of an absent one.
    bool canDraw(char32_t code);
    float getAscent() const { return ascent_; }
    float getDescent() const { return descent_; }
    float getAdvance(char32_t code);
    /// `shift` moves the glyph right by a fraction of a pixel.
    GlyphBitmap rasterise(char32_t code, float pixelSize, float shift);

private:
    float extraWeight(char32_t code) const;
    GlyphBitmap rasteriseColoured(char32_t code, float pixelSize) const;

    FT_FaceRec_* face_ = nullptr;
    float ascent_ = 0.93f;
    float descent_ = 0.24f;
    int strike_ = 0;  // The pixel size of the pictures of a colour font; 0 for an outline font.
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
