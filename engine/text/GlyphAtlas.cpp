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

/// The pictures of colour glyphs, such as emoji, in premultiplied colours. They are few, so the page is small and
/// goes to the driver whole.
class ColourPage : public Texture {
public:
    static constexpr int kSide = 512;

    ColourPage() : Texture({kSide, kSide}, 1), pixels_(static_cast<size_t>(kSide) * kSide, Color(0, 0, 0, 0)) {}

    std::optional<Rect> add(const GlyphBitmap& glyph) {
        const int width = glyph.width + 2 * kMargin;
        const int height = glyph.height + 2 * kMargin;
        if (penX_ + width > kSide) {
            penX_ = 0;
            shelfTop_ = shelfBottom_;
        }
        if (width > kSide || shelfTop_ + height > kSide) return std::nullopt;
        for (int y = 0; y < glyph.height; ++y) {
            const auto row = glyph.colours.begin() + static_cast<ptrdiff_t>(y) * glyph.width;
            const size_t to = static_cast<size_t>(shelfTop_ + kMargin + y) * kSide + penX_ + kMargin;
            std::copy(row, row + glyph.width, pixels_.begin() + static_cast<ptrdiff_t>(to));
        }
        const Rect place{penX_, shelfTop_, width, height};
        penX_ += width;
        shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
        invalidate();
        return place;
    }

private:
    void upload(Gpu& gpu, unsigned handle, bool) override { gpu.setPixels(handle, getPixelSize(), pixels_.data()); }

    std::vector<Color> pixels_;
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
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
    // A picture has no outline of its own: the label's outline goes round the letters only.
    if (!bitmap.coverage.empty()) glyph = add(outline > 0 ? grow(bitmap, toPixels(outline)) : bitmap);
    if (!bitmap.colours.empty() && outline == 0) glyph = add(bitmap);
    glyphs_.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphBitmap& bitmap) {
    const bool coloured = !bitmap.colours.empty();
    const auto place = [&]() -> std::optional<Rect> {
        if (coloured) return colourPage_ ? colourPage_->add(bitmap) : std::nullopt;
        return page_ ? page_->add(bitmap) : std::nullopt;
    };
    std::optional<Rect> placed = place();
    if (!placed && coloured && !colourPage_) {
        colourPage_ = construct<ColourPage>();
        placed = place();
    }
    if (!placed) {
        startAfresh();
        placed = place();
    }
    if (!placed) return {};

    const float side = coloured ? ColourPage::kSide : kPageSide;
    const Point corner{bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin};
    const Rect share{placed->origin / side, placed->size / side};
    RefPtr<Texture> texture = coloured ? RefPtr<Texture>(colourPage_) : RefPtr<Texture>(page_);
    return {std::move(texture), {corner, placed->size}, unitSquareTo(share) * kWholeTexture, coloured};
}

// Both kinds of page start afresh together, so that no glyph is kept twice.
void GlyphAtlas::startAfresh() {
    glyphs_.clear();
    page_ = construct<GlyphPage>();
    colourPage_ = construct<ColourPage>();
}

}  // namespace engine
