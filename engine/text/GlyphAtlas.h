#pragma once

#include <map>
#include <tuple>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ColourPage;
class Font;
class GlyphPage;
class Texture;
struct GlyphBitmap;

/// Rasterised glyphs of every font and size, on shared textures so that neighbouring labels batch. When a page is
/// full the atlas starts afresh; the old page lives on for as long as labels show it.
class GlyphAtlas {
public:
    struct Glyph {
        RefPtr<Texture> texture;  // Null when there is nothing to draw.
        Rect box;                 // In pixels from the pen, y up.
        Transform uv;
        bool coloured = false;  // Drawn in its own colours, which the label's colour does not tint.
    };

    /// All in pixels, and rounded to quarters.
    struct Style {
        float size = 0;
        float shift = 0;    // The pen's place within its pixel.
        float outline = 0;  // Above 0, asks for the silhouette grown by this much.
    };

    static GlyphAtlas& getInstance();

    Glyph get(Font& font, char32_t code, Style style);

private:
    using Key = std::tuple<const Font*, char32_t, long, long, long>;

    GlyphAtlas() = default;
    Glyph add(const GlyphBitmap& bitmap);
    void startAfresh();

    RefPtr<GlyphPage> page_;
    RefPtr<ColourPage> colourPage_;
    std::map<Key, Glyph> glyphs_;
};

}  // namespace engine
