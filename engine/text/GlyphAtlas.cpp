#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels around each glyph, which its quad includes so that its edges stay smooth when it is scaled.
constexpr int kMargin = 1;
constexpr float kStepsPerPixel = 4;
constexpr float kMaxOutline = 16;

/// The shape that lies within `radius` of the glyph. A pixel's coverage tells how far the glyph reaches into it.
GlyphBitmap grow(const GlyphBitmap& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            const int gain = static_cast<int>((radius - Point(dx - reach, dy - reach).length()) * 255);
            for (int y = 0; y < glyph.height; ++y) {
                const uint8_t* from = &glyph.coverage[static_cast<size_t>(y) * glyph.width];
                uint8_t* to = &grown.coverage[static_cast<size_t>(y + dy) * grown.width + dx];
                for (int x = 0; x < glyph.width; ++x) {
                    if (from[x] > 0 && from[x] + gain > to[x]) to[x] = Color::channel(from[x] + gain);
                }
            }
        }
    }
    return grown;
}

}  // namespace

/// A texture that is filled with white glyphs, shelf by shelf. It keeps only their coverage, a byte a pixel.
class GlyphPage : public Texture {
public:
    GlyphPage() : Texture({kPageSide, kPageSide}, 1) {}

    /// Where the glyph went, margin included, in pixels from the top left; nothing when the page is full.
    std::optional<Rect> add(const GlyphBitmap& glyph) {
        const int width = glyph.width + 2 * kMargin;
        const int height = glyph.height + 2 * kMargin;
        if (penX_ + width > kPageSide) {
            penX_ = 0;
            shelfTop_ = shelfBottom_;
        }
        if (width > kPageSide || shelfTop_ + height > kPageSide) return std::nullopt;
        holdRows(shelfTop_ + height + kMargin);

        for (int y = 0; y < glyph.height; ++y) {
            const auto row = glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width;
            std::copy(row, row + glyph.width, &coverage_[pixel(penX_ + kMargin, shelfTop_ + kMargin + y)]);
        }
        const Rect place{penX_, shelfTop_, width, height};
        penX_ += width;
        shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
        invalidate();
        return place;
    }

private:
    static size_t pixel(int x, int y) { return static_cast<size_t>(y) * kPageSide + x; }

    /// The coverage reaches only as far down as the glyphs, and a row beyond, which a glyph drawn larger than its
    /// pixels may blend in: a new page costs little, and so does its first upload.
    void holdRows(int rows) { coverage_.resize(std::max(coverage_.size(), pixel(0, std::min(rows, kPageSide)))); }

    void upload(Gpu& gpu, unsigned handle, bool isNew) override {
        if (isNew) {
            gpu.setCoverage(handle, getPixelSize(), nullptr);
            settledRows_ = 0;
        }
        const int rows = std::min(shelfBottom_ + kMargin, kPageSide) - settledRows_;
        gpu.setCoverageRows(handle, kPageSide, settledRows_, rows, &coverage_[pixel(0, settledRows_)]);
        settledRows_ = shelfTop_;
    }

    std::vector<uint8_t> coverage_;
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
    int settledRows_ = 0;  // Uploaded, and above the shelf that is still filling.
};

GlyphAtlas& GlyphAtlas::getInstance() {
    static GlyphAtlas instance;
    return instance;
}

GlyphAtlas::Glyph GlyphAtlas::get(Font& font, char32_t code, Style style) {
    const long size = std::lround(style.size * kStepsPerPixel);
    const long shift = std::lround(style.shift * kStepsPerPixel);
    const long outline = std::lround(std::min(style.outline, kMaxOutline) * kStepsPerPixel);
    const Key key{&font, code, size, shift, outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const auto toPixels = [](long steps) { return static_cast<float>(steps) / kStepsPerPixel; };
    const GlyphBitmap bitmap = font.rasterise(code, toPixels(size), toPixels(shift));
    Glyph glyph;
    if (!bitmap.coverage.empty()) glyph = add(outline > 0 ? grow(bitmap, toPixels(outline)) : bitmap);
    glyphs_.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphBitmap& bitmap) {
    std::optional<Rect> place = page_ ? page_->add(bitmap) : std::nullopt;
    if (!place) {
        glyphs_.clear();
        page_ = construct<GlyphPage>();
        place = page_->add(bitmap);
    }
    if (!place) return {};

    const Point corner{bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin};
    const Rect share{place->origin / kPageSide, place->size / kPageSide};
    return {page_, {corner, place->size}, unitSquareTo(share) * kWholeTexture};
}

}  // namespace engine
