#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"

namespace engine {

class Shader;
class Texture;

/// How quads are filled. Neighbours in drawing order that agree on it share a draw call.
struct Material {
    Texture* texture = nullptr;  // Null is plain white.
    Shader* shader = nullptr;    // Null is the default shader.
    BlendFunc blend;
    bool nearest = false;  // Sample the nearest texel in place of interpolating.

    constexpr bool operator==(const Material&) const = default;
};

/// Collects the quads of a frame into batches, ordered by global z and then by arrival. It only records: the Gpu
/// rasterises the result, so a whole scene can be batched without a window. A steady frame allocates nothing.
class Renderer {
public:
    /// A run of quads for one draw call.
    struct Batch {
        Material material;
        Rect clip;
        float globalZ = 0;
        uint32_t first = 0;
        uint32_t count = 0;
        RefPtr<Texture> keptAlive;
    };

    /// Starts a frame that shows `area` points, from the origin, on a surface of the given density.
    void begin(Size area, float pixelsPerPoint);
    /// Puts the batches so far in drawing order. Whatever is added later lies over them, whatever its global z.
    void end();

    /// Room for `count` quads, which the caller must fill before its next call.
    std::span<Quad> addQuads(const Material& material, float globalZ, size_t count) {
        if (!continuesBatch(material, globalZ)) startBatch(material, globalZ);
        if (quadCount_ + count > quads_.size()) grow(count);
        batches_.back().count += count;
        quadCount_ += count;
        return {quads_.data() + quadCount_ - count, count};
    }
    void addQuad(const Material& material, float globalZ, const Quad& quad) {
        addQuads(material, globalZ, 1)[0] = quad;
    }

    /// Until the matching pop, shows only what lies inside this world rectangle and all those pushed before it.
    void pushClip(const Rect& world);
    void popClip();

    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    std::span<const Batch> getBatches() const { return batches_; }
    std::span<const Quad> getQuads() const { return {quads_.data(), quadCount_}; }

private:
    bool continuesBatch(const Material& material, float globalZ) const {
        return batchOpen_ && batches_.back().material == material && batches_.back().globalZ == globalZ;
    }
    void startBatch(const Material& material, float globalZ);
    void grow(size_t extra);
    Rect currentClip() const;

    std::vector<Quad> quads_;  // Never shrinks; only the first `quadCount_` belong to this frame.
    size_t quadCount_ = 0;
    std::vector<Batch> batches_;
    std::ptrdiff_t orderedBatches_ = 0;
    std::vector<Rect> clips_;
    Size area_{320, 480};
    float pixelsPerPoint_ = 2;
    bool batchOpen_ = false;
};

}  // namespace engine
