/*
 * Lays text out in points as soon as a setter changes it, and turns that layout into atlas glyphs
 * in pixels only when it is drawn. Setters for text, font, size and box go through `layOut`;
 * alignment and outline width leave the lines alone and only zero the density, which marks the
 * glyphs stale. `draw` derives the wanted density from the world transform, `adaptTo` settles on
 * one and calls `rasterise` if it differs, and the stored glyphs then become quads.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kMaxGlyphPixels = 256;
constexpr float kMinGlyphPixels = 1;

/// The share of the spare room that goes before the text.
template <class Align>
float shareBefore(Align alignment) {
    return static_cast<float>(std::clamp(static_cast<int>(alignment), 0, 2)) / 2;
}

// Relative to `b`, so when `b` is 0 only 0 passes. A zeroed density is therefore never close to a
// wanted one, which is positive, and forces rasterising.
bool isClose(float a, float b) {
    return std::abs(a - b) <= 0.001f * std::abs(b);
}

/// While a label is being scaled it makes do with a few sizes; the exact one is rasterised once it comes to rest.
float coarseDensity(float wanted, float current) {
    // Steps are a factor of about 1.41 apart and rounded up. Wanting 1.2 at a current 1 gives
    // exp2(ceil(0.53) / 2) = 1.41, which then serves from about 0.99 up to 1.63.
    constexpr float kStepsPerDoubling = 2;
    if (wanted > 0.7f * current && wanted < 1.15f * current) return current;
    return std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

/// The laid-out text, and its glyphs at the density at which it was last drawn.
struct Label::Typeset {
    Font* font = nullptr;
    TextLayout layout;
    std::vector<GlyphAtlas::Glyph> outlines;  // Their boxes are in pixels from the label's bottom left corner.
    std::vector<GlyphAtlas::Glyph> fills;
    float density = 0;  // Pixels to a point of the label; 0 until rasterised.
    float lastWantedDensity = 0;
};

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                     VAlign vertical) {
    return make<Label>(text, fontFile, fontSize, box, horizontal, vertical);
}

Label::Label() : typeset_(std::make_unique<Typeset>()) {
    setAnchorPoint(anchor::kCenter);
}

// Defined here because `unique_ptr` needs the complete `Typeset` to delete it.
Label::~Label() = default;

bool Label::init(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                 VAlign vertical) {
    text_ = text;
    fontFile_ = fontFile;
    box_ = box;
    setAlignment(horizontal, vertical);
    // Last, since this lays the text out with the fields set above.
    setFontSize(fontSize);
    return true;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontFile(std::string_view fontFile) {
    fontFile_ = fontFile;
    layOut();
}

void Label::setFontSize(float points) {
    // NaN also fails the test. `adaptTo` divides by this size, so it must stay above 0.
    fontSize_ = points > 0 ? points : kDefaultFontSize;
    layOut();
}

void Label::setDimensions(Size box) {
    box_ = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    typeset_->density = 0;
}

void Label::enableOutline(Color color, float width) {
    outlineColor_ = color;
    if (std::exchange(outlineWidth_, width) != width) typeset_->density = 0;
}

int Label::getLineCount() const {
    return static_cast<int>(typeset_->layout.lines.size());
}

float Label::getLineHeight() const {
    return typeset_->layout.lineHeight;
}

Size Label::getTextSize() const {
    return {typeset_->layout.width, typeset_->layout.height()};
}

void Label::layOut() {
    typeset_->font = &Font::get(fontFile_);
    typeset_->layout = TextLayout::of(text_, *typeset_->font, fontSize_, box_.width);
    typeset_->density = 0;
    setContentSize(frameSize());
}

Size Label::frameSize() const {
    const Size text = getTextSize();
    return {box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height};
}

void Label::rasterise(float density) {
    Typeset& typeset = *typeset_;
    typeset.density = density;
    typeset.outlines.clear();
    typeset.fills.clear();

    const auto add = [&](std::vector<GlyphAtlas::Glyph>& glyphs, char32_t code, Point pen, float outline) {
        // The whole pixel moves the box, and the fraction of x goes to the atlas as the shift:
        // (10.3, 5.6) gives pixel (10, 6) and shift 0.3. Rounding y puts the letters of a line on
        // one pixel row.
        const Point pixel{std::floor(pen.x), std::round(pen.y)};
        auto glyph =
            GlyphAtlas::getInstance().get(*typeset.font, code, {fontSize_ * density, pen.x - pixel.x, outline});
        glyph.box.origin += pixel;
        if (glyph.texture) glyphs.push_back(std::move(glyph));
    };

    const TextLayout& layout = typeset.layout;
    const Size frame = frameSize();
    // Measured upwards from the bottom. A frame of 100 with two lines of 20, a share of 0.5 and a
    // layout baseline of 15 gives 100 - 30 - 15 = 55, then 35. Text taller than the frame makes
    // the spare room negative and spills over.
    float baseline = frame.height - (frame.height - layout.height()) * shareBefore(vertical_) - layout.baseline;
    for (const TextLayout::Line& line : layout.lines) {
        const float left = (frame.width - line.width) * shareBefore(horizontal_);
        for (const TextLayout::Letter& letter : line.letters) {
            const Point pen = Point(left + letter.x, baseline) * density;
            if (outlineWidth_ > 0) add(typeset.outlines, letter.code, pen, outlineWidth_ * density);
            add(typeset.fills, letter.code, pen, 0);
        }
        baseline -= layout.lineHeight;
    }
}

void Label::adaptTo(float wantedDensity) {
    const float wanted = std::min(wantedDensity, kMaxGlyphPixels / fontSize_);
    const float last = std::exchange(typeset_->lastWantedDensity, wanted);
    // At rest means that two draws in a row want the same density, or that this is the first.
    // Going from 1 to 1.1, the first draw keeps 1 and the second rasterises at 1.1.
    const bool atRest = last == 0 || isClose(wanted, last);
    const float density = atRest ? wanted : coarseDensity(wanted, typeset_->density);
    if (!isClose(density, typeset_->density)) rasterise(density);
}

void Label::draw(Renderer& renderer, const Transform& world) {
    const float pixelsPerPoint = renderer.getPixelsPerPoint();
    const float wanted = std::max(Point(world.a, world.b).length(), Point(world.c, world.d).length()) * pixelsPerPoint;
    // The negated comparison also turns NaN away. What passes has a positive density, on which the
    // logarithm and the division by density rely.
    if (typeset_->layout.lines.empty() || getOpacity() == 0 || !(wanted * fontSize_ >= kMinGlyphPixels)) return;
    adaptTo(wanted);

    const float density = typeset_->density;
    Transform fromPixels = world * unitSquareTo({0, 0, 1 / density, 1 / density});
    if (isClose(world.a * pixelsPerPoint, density) && isClose(world.d * pixelsPerPoint, density)) {
        // Upright and at its own size: each texel can land on exactly one pixel.
        const Point corner{std::round(world.tx * pixelsPerPoint), std::round(world.ty * pixelsPerPoint)};
        fromPixels = unitSquareTo({corner / pixelsPerPoint, Size(1, 1) / pixelsPerPoint});
    }

    const Color ownColours = premultiply(color::kWhite, getOpacity());
    const auto drawAll = [&](const std::vector<GlyphAtlas::Glyph>& glyphs, Color color) {
        for (const GlyphAtlas::Glyph& glyph : glyphs) {
            renderer.addQuad(
                {glyph.texture, getShader()}, getGlobalZOrder(),
                makeQuad(fromPixels * unitSquareTo(glyph.box), glyph.uv, glyph.coloured ? ownColours : color));
        }
    };
    // Outlines all go first, so that no letter's edge covers its neighbour's fill.
    drawAll(typeset_->outlines, premultiply(outlineColor_, outlineColor_.a * getOpacity() / 255));
    drawAll(typeset_->fills, premultiply(getColor(), getOpacity()));
}

}  // namespace engine
