/*
 * Cuts a picture into three columns and three rows and draws the nine parts as one run of quads.
 * The cuts are worked out at initialisation, in points of the frame. Each draw turns them into
 * edges twice, over the frame and over the current content size, so a resize needs no new cuts.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Edges = std::array<float, 4>;

/// The borders shrink alike when there is no room for both.
Edges sliceEdges(float start, float length, float before, float after) {
    // For a length of 10 with borders of 8 and 12, `fit` is 0.5 and the edges are 0, 4, 4 and 10:
    // the middle vanishes and nothing overlaps.
    const float fit = before + after > length && length >= 0 ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

Rect slice(const Edges& xs, const Edges& ys, size_t column, size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view image, const Rect& source, const Rect& middle) {
    return make<NineSlice>(image, source, middle);
}

bool NineSlice::init(std::string_view image, const Rect& source, const Rect& middle) {
    frame_ = SpriteFrame::find(image);
    if (!frame_) return false;

    const Size whole = frame_->getSize();
    columns_ = cut(whole.width, source.origin.x, source.size.width, middle.origin.x, middle.size.width);
    rows_ = cut(whole.height, source.origin.y, source.size.height, middle.origin.y, middle.size.height);
    setAnchorPoint(anchor::kCenter);
    setContentSize({columns_.length, rows_.length});
    return true;
}

NineSlice::Cut NineSlice::cut(float frameLength, float sourceStart, float sourceLength, float middleStart,
                              float middleLength) {
    const float start = std::min(std::max(sourceStart, 0.0f), frameLength);
    const float length = sourceLength > 0 ? std::min(sourceLength, frameLength - start) : frameLength - start;
    if (middleLength <= 0 || middleStart < 0 || middleStart >= length) return {start, length, length / 3, length / 3};

    const float after = length - middleStart - middleLength;
    // For a length of 30 and a middle of 15 that starts at 20, `after` is -5. A border of 20 would
    // not fit there, so it takes half of the remaining 10 and leaves 5 to stretch.
    return {start, length, middleStart, after >= 0 ? after : std::min(middleStart, (length - middleStart) / 2)};
}

void NineSlice::draw(Renderer& renderer, const Transform& world) {
    if (!frame_ || getWidth() <= 0 || getHeight() <= 0) return;
    // Rows are measured from the top while y grows upwards, so the start is turned over and
    // `after` serves as the lower border.
    const float bottom = frame_->getSize().height - rows_.start - rows_.length;
    const Edges sourceXs = sliceEdges(columns_.start, columns_.length, columns_.before, columns_.after);
    const Edges sourceYs = sliceEdges(bottom, rows_.length, rows_.after, rows_.before);
    const Edges xs = sliceEdges(0, getWidth(), columns_.before, columns_.after);
    const Edges ys = sliceEdges(0, getHeight(), rows_.after, rows_.before);

    const Color color = premultiply(getColor(), getOpacity());
    const std::span<Quad> quads = renderer.addQuads({frame_->getTexture(), getShader()}, getGlobalZOrder(), 9);
    // All nine are written, empty ones too, since the span may still hold quads of an earlier
    // frame.
    for (size_t i = 0; i < quads.size(); ++i) {
        quads[i] = frame_->makePart(world, slice(sourceXs, sourceYs, i % 3, i / 3), slice(xs, ys, i % 3, i / 3), color);
    }
}

}  // namespace engine
