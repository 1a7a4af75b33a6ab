/*
 * Opens font files with FreeType and turns characters into advances and bitmaps. Font::get finds a
 * face through two caches: one of names, forgotten when the search paths change, and one of paths,
 * kept until exit so that references stay valid. Measures are fractions of the font size, while
 * bitmaps are made for a given pixel size. Both getAdvance and rasterise first hand a character
 * that the face lacks to the fallback font, then treat outline faces, which are thickened, apart
 * from picture faces, which are scaled from one stored size.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "font";

// Added to the width of stems, as fractions of the size. Dense CJK glyphs clog with as much as letters can take.
constexpr float kLetterWeight = 0.045f;
constexpr float kWideWeight = 0.022f;
/// Horizontal strokes gain less than upright ones, as in a drawn bold face.
constexpr float kHorizontalShare = 0.7f;
/// How much of its extra weight a letter adds to its advance.
constexpr float kSpacingShare = 0.5f;
constexpr float kPlausibleAdvance = 0.55f;

FT_Library library() {
    // Never released, so the fonts, which are destroyed at exit, can still free their faces.
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// Selectors and joiners that shape the characters around them: without shaping they take no room and draw nothing,
/// and never a box.
constexpr bool isFormatting(char32_t code) {
    return code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0xE0020 && code <= 0xE007F);
}

std::string& fallbackFile() {
    static std::string file;
    return file;
}

/// Scales premultiplied pixels by averaging the source pixels whose centres fall inside each new pixel.
std::vector<Color> resample(const FT_Bitmap& source, int width, int height) {
    std::vector<Color> pixels(static_cast<size_t>(width) * height);
    // The source pixels for one new pixel, end excluded and never empty, so the division by count
    // is sound. Going from 8 to 3 gives 0 to 2, 2 to 5 and 5 to 8; going from 2 to 4 uses each
    // pixel twice.
    const auto span = [](int index, int to, int from) {
        const int first = index * from / to;
        return std::pair{first, std::max(first + 1, (index + 1) * from / to)};
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, height, static_cast<int>(source.rows));
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, width, static_cast<int>(source.width));
            int sums[4] = {};
            for (int row = top; row < bottom; ++row) {
                const uint8_t* bgra = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch + left * 4;
                for (int column = left; column < right; ++column, bgra += 4) {
                    for (int channel = 0; channel < 4; ++channel) sums[channel] += bgra[channel];
                }
            }
            const int count = (bottom - top) * (right - left);
            pixels[static_cast<size_t>(y) * width + x] = {sums[2] / count, sums[1] / count, sums[0] / count,
                                                          sums[3] / count};
        }
    }
    return pixels;
}

// FreeType's 26.6 fixed point: 12.5 pixels become 800.
FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

Font& load(const std::string& path) {
    // A map keeps its elements in place, so the returned references last. A font that failed is
    // kept as well, and is thus reported once.
    static std::map<std::string, Font> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;

    Font& font = fonts.try_emplace(path, path).first->second;
    if (!path.empty() && !font.hasGlyphs()) log::error(kLogTag, "{} is not a usable font", path);
    return font;
}

Font& fallback() {
    for (const std::string& folder : files::searchPaths()) {
        // Sorted, so the choice does not hang on the order in which the system lists the folder. A
        // folder that cannot be opened gives no entries.
        std::set<std::string> paths;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string& path = entry.path().native();
            if (path.ends_with(".ttf") || path.ends_with(".TTF")) paths.insert(path);
        }
        for (const std::string& path : paths) {
            if (Font& font = load(path); font.hasGlyphs() && !font.isColoured()) return font;
        }
    }
    return load("");
}

Font& resolve(std::string_view file) {
    if (file.empty()) return fallback();
    const std::string path = files::find(file);
    if (path.empty()) log::warning(kLogTag, "there is no font {}", file);
    Font& font = load(path);
    return font.hasGlyphs() ? font : fallback();
}

}  // namespace

Font& Font::get(std::string_view file) {
    static std::map<std::string, Font*, std::less<>> byName;
    static unsigned searchVersion = 0;
    // exchange stores the new version and returns the old one, so a change clears the names, which
    // may now lead to other files. The fonts themselves stay in load.
    if (std::exchange(searchVersion, files::searchVersion()) != files::searchVersion()) byName.clear();

    auto found = byName.find(file);
    if (found == byName.end()) found = byName.emplace(file, &resolve(file)).first;
    return *found->second;
}

void Font::setFallback(std::string_view file) {
    fallbackFile() = file;
}

Font::Font(const std::string& path) {
    FT_Face face = nullptr;
    // Every failure in here leaves face_ null and the default ascent and descent in place.
    if (path.empty() || FT_New_Face(library(), path.c_str(), 0, &face) != 0) return;
    // A colour font holds pictures at a few sizes, which are scaled to the size asked for.
    const bool pictures = !FT_IS_SCALABLE(face) && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
    if ((!FT_IS_SCALABLE(face) && !pictures) || (!pictures && face->units_per_EM == 0) || !face->charmap) {
        FT_Done_Face(face);
        return;
    }
    if (pictures) {
        int largest = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (face->available_sizes[i].y_ppem > face->available_sizes[largest].y_ppem) largest = i;
        }
        // y_ppem is in 64ths of a pixel. Below 64, strike_ would be 0, which marks an outline font
        // and would be a divisor of zero.
        if (FT_Select_Size(face, largest) != 0 || face->available_sizes[largest].y_ppem < 64) {
            FT_Done_Face(face);
            return;
        }
        strike_ = static_cast<int>(face->available_sizes[largest].y_ppem / 64);
        face_ = face;
        // Metrics are 64ths of a pixel at the chosen size: 7680 with a strike_ of 128 is 120
        // pixels, or 0.9375. FreeType's descender is negative below the baseline, hence the change
        // of sign.
        ascent_ = static_cast<float>(face->size->metrics.ascender) / 64 / strike_;
        descent_ = static_cast<float>(-face->size->metrics.descender) / 64 / strike_;
        return;
    }
    face_ = face;
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    descent_ = static_cast<float>(-face->descender) / face->units_per_EM;
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
}

bool Font::hasGlyph(char32_t code) const {
    return face_ && FT_Get_Char_Index(face_, code) != 0;
}

Font& Font::forCode(char32_t code) {
    // The fallback is returned only for a character that it has, and then returns itself when
    // asked, so the recursion in the callers ends after one step. When neither has the character,
    // this font keeps it.
    if (!face_ || fallbackFile().empty() || hasGlyph(code)) return *this;
    Font& fallback = Font::get(fallbackFile());
    return fallback.hasGlyph(code) ? fallback : *this;
}

bool Font::canDraw(char32_t code) {
    return isFormatting(code) || code < U' ' || forCode(code).hasGlyph(code);
}

float Font::getAdvance(char32_t code) {
    if (isFormatting(code)) return 0;
    if (!face_) return isWide(code) ? 1 : kPlausibleAdvance;
    if (Font& other = forCode(code); &other != this) return other.getAdvance(code);

    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew && isColoured()) {
        const bool loaded = FT_Load_Char(face_, code, FT_LOAD_COLOR) == 0;
        entry->second = loaded ? static_cast<float>(face_->glyph->advance.x) / 64 / strike_ : 1;
    } else if (isNew) {
        // Font units need no size to be set. In a regular face, a letter of 1100 units in an em of
        // 2000 advances 0.55 + 0.045 * 0.5 = 0.5725, while a wide character keeps its bare
        // advance.
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units);
        const float spacing = isWide(code) ? 0 : extraWeight(code) * kSpacingShare;
        entry->second = static_cast<float>(units) / face_->units_per_EM + spacing;
    }
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t code, float pixelSize, float shift) {
    if (isFormatting(code)) return {};
    if (Font& other = forCode(code); &other != this) return other.rasterise(code, pixelSize, shift);
    if (isColoured()) return rasteriseColoured(code, pixelSize);
    // All sizes share the face, so the size is set each time. A resolution of 0 means 72 dpi, at
    // which a point is a pixel.
    if (!face_ || FT_Set_Char_Size(face_, 0, toFixed(pixelSize), 0, 0) != 0) return {};
    if (FT_Load_Char(face_, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlot glyph = face_->glyph;
    // A regular letter at 40 pixels gains 1.8 in width but 0.9 in advance, so moving it left by
    // 0.45 splits the excess evenly.
    const float weight = extraWeight(code) * pixelSize;
    FT_Outline_EmboldenXY(&glyph->outline, toFixed(weight), toFixed(weight * kHorizontalShare));
    // Thickening grows the glyph to the right; this centres it on its advance again.
    FT_Outline_Translate(&glyph->outline, toFixed(shift - weight * (1 - kSpacingShare) / 2), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = glyph->bitmap;
    GlyphBitmap bitmap{glyph->bitmap_left, glyph->bitmap_top, static_cast<int>(source.width),
                       static_cast<int>(source.rows)};
    // Copied row by row, because the pitch may exceed the width. A space has no pixels and gives
    // an empty bitmap.
    const uint8_t* row = source.buffer;
    for (int y = 0; y < bitmap.height; ++y, row += source.pitch) {
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

// The pictures sit on whole pixels: a shift of a fraction of one would only blur them.
GlyphBitmap Font::rasteriseColoured(char32_t code, float pixelSize) const {
    // Relies on the size selected in the constructor, which stays in force because rasterise turns
    // to this method before it would set another.
    if (FT_Load_Char(face_, code, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot glyph = face_->glyph;
    const FT_Bitmap& source = glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};

    // At 32 pixels and a strike_ of 128 the scale is 0.25, so a picture of 136 by 128 becomes 34
    // by 32.
    const float scale = pixelSize / static_cast<float>(strike_);
    const int width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(source.rows * scale)));
    GlyphBitmap bitmap{static_cast<int>(std::lround(glyph->bitmap_left * scale)),
                       static_cast<int>(std::lround(glyph->bitmap_top * scale)), width, height};
    bitmap.colours = resample(source, width, height);
    return bitmap;
}

float Font::extraWeight(char32_t code) const {
    // Reads face_ unchecked, so callers must have ruled out a font without one. A bold face gets
    // no extra weight, and so no extra spacing either.
    if (face_->style_flags & FT_STYLE_FLAG_BOLD) return 0;
    return isWide(code) ? kWideWeight : kLetterWeight;
}

}  // namespace engine
