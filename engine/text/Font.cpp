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
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

Font& load(const std::string& path) {
    static std::map<std::string, Font> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) return found->second;

    Font& font = fonts.try_emplace(path, path).first->second;
    if (!path.empty() && !font.hasGlyphs()) log::error(kLogTag, "{} is not a usable font", path);
    return font;
}

Font& fallback() {
    for (const std::string& folder : files::searchPaths()) {
        std::set<std::string> paths;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string& path = entry.path().native();
            if (path.ends_with(".ttf") || path.ends_with(".TTF")) paths.insert(path);
        }
        for (const std::string& path : paths) {
            if (Font& font = load(path); font.hasGlyphs()) return font;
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
    if (std::exchange(searchVersion, files::searchVersion()) != files::searchVersion()) byName.clear();

    auto found = byName.find(file);
    if (found == byName.end()) found = byName.emplace(file, &resolve(file)).first;
    return *found->second;
}

Font::Font(const std::string& path) {
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(library(), path.c_str(), 0, &face) != 0) return;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || !face->charmap) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    descent_ = static_cast<float>(-face->descender) / face->units_per_EM;
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
}

float Font::getAdvance(char32_t code) {
    if (!face_) return isWide(code) ? 1 : kPlausibleAdvance;

    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, code), FT_LOAD_NO_SCALE, &units);
        const float spacing = isWide(code) ? 0 : extraWeight(code) * kSpacingShare;
        entry->second = static_cast<float>(units) / face_->units_per_EM + spacing;
    }
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t code, float pixelSize, float shift) {
    if (!face_ || FT_Set_Char_Size(face_, 0, toFixed(pixelSize), 0, 0) != 0) return {};
    if (FT_Load_Char(face_, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_GlyphSlot glyph = face_->glyph;
    const float weight = extraWeight(code) * pixelSize;
    FT_Outline_EmboldenXY(&glyph->outline, toFixed(weight), toFixed(weight * kHorizontalShare));
    // Thickening grows the glyph to the right; this centres it on its advance again.
    FT_Outline_Translate(&glyph->outline, toFixed(shift - weight * (1 - kSpacingShare) / 2), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& source = glyph->bitmap;
    GlyphBitmap bitmap{glyph->bitmap_left, glyph->bitmap_top, static_cast<int>(source.width),
                       static_cast<int>(source.rows)};
    const uint8_t* row = source.buffer;
    for (int y = 0; y < bitmap.height; ++y, row += source.pitch) {
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

float Font::extraWeight(char32_t code) const {
    if (face_->style_flags & FT_STYLE_FLAG_BOLD) return 0;
    return isWide(code) ? kWideWeight : kLetterWeight;
}

}  // namespace engine
