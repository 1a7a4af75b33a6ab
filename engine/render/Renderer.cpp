/*
 * Keeps quads in one array in order of arrival and sorts only the batches that point into it. A
 * batch stays open until the material, the global z or the clip changes, or `end` is called.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

void Renderer::begin(Size area, float pixelsPerPoint) {
    area_ = area;
    pixelsPerPoint_ = pixelsPerPoint;
    quadCount_ = 0;
    batches_.clear();
    orderedBatches_ = 0;
    clips_.clear();
    batchOpen_ = false;
}

void Renderer::end() {
    // `first` grows with arrival, which makes the order stable without the buffer that a stable sort allocates.
    const auto isBehind = [](const Batch& a, const Batch& b) {
        return std::tie(a.globalZ, a.first) < std::tie(b.globalZ, b.first);
    };
    // Only batches added since the last `end` are sorted: with 5 settled and 3 new, sorting starts
    // at the sixth.
    const auto first = batches_.begin() + std::exchange(orderedBatches_, std::ssize(batches_));
    if (!std::is_sorted(first, batches_.end(), isBehind)) std::sort(first, batches_.end(), isBehind);
    batchOpen_ = false;
}

void Renderer::pushClip(const Rect& world) {
    clips_.push_back(overlap(currentClip(), world));
    // `continuesBatch` does not compare clips, so a change of clip has to close the batch.
    batchOpen_ = false;
}

void Renderer::popClip() {
    // Needs a matching push, as popping an empty vector is undefined.
    clips_.pop_back();
    batchOpen_ = false;
}

void Renderer::startBatch(const Material& material, float globalZ) {
    batches_.push_back({material, currentClip(), globalZ, static_cast<uint32_t>(quadCount_), 0, material.texture});
    batchOpen_ = true;
}

void Renderer::grow(size_t extra) {
    // Resizing may move the quads, which ends the use of spans handed out earlier. With 100 in use
    // and 9 more wanted, the array grows to 218.
    quads_.resize(2 * (quadCount_ + extra));
}

Rect Renderer::currentClip() const {
    return clips_.empty() ? Rect({}, area_) : clips_.back();
}

}  // namespace engine
