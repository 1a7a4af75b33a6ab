/*
 * Turns the quads and batches that a Renderer has recorded into GL calls, for the window or for a
 * texture. A frame first lets go of old pictures, then prepares its textures, and then binds its
 * surface and draws batch by batch; drawing into a texture shares the last two steps with the rows
 * turned over. The time table `lastDrawn_` links uploading, drawing and letting go: it tells which
 * reloadable pictures the driver holds and how long each has gone undrawn. Bindings persist
 * between calls, so the methods bind what they work on and count on nothing left by another.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Over the ceiling, a picture of the running screen that has not been drawn for this long is let go, and read from
/// its file again when it is next drawn.
constexpr double kIdleSeconds = 2;

/// As many as 16-bit indices can reach.
constexpr size_t kMaxQuadsPerCall = 65536 / 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must follow
// one another around its edge.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// These values double as attribute locations. Since buildProgram binds them in each program,
// drawBatches can enable the arrays once and switch programs freely.
enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// Medium precision cannot tell the texels of a large sheet apart.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
vec4 effect(vec4 c) {{
{}
}}
void main() {{
    gl_FragColor = effect(v_color * texture2D(u_texture, v_uv));
}})";

Gpu* current = nullptr;
// Raised before use, so the first Gpu gets 1.
unsigned lastId = 0;

// Compile errors are not asked for here; a shader that failed makes the link fail, which
// buildProgram checks.
void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

/// 0 when the effect does not compile.
GLuint buildProgram(std::string_view effect) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    // The effect's body replaces the single pair of braces, and formatting turns the doubled ones
    // into plain braces. The formatted string lives until the call returns, which is long enough
    // because glShaderSource copies it.
    attachShader(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, effect).c_str());
    // Locations bound by name take effect at the next link, so these calls must come before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kUv, "a_uv");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    log::error("shader", "cannot compile \"{}\"", effect);
    glDeleteProgram(program);
    return 0;
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::kZero: return GL_ZERO;
        case BlendFactor::kOne: return GL_ONE;
        case BlendFactor::kSourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::kOneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::kDestinationAlpha: return GL_DST_ALPHA;
        case BlendFactor::kOneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

GLenum toGl(Gpu::Packing packing) {
    return packing == Gpu::Packing::kRgb5A1 ? GL_UNSIGNED_SHORT_5_5_5_1 : GL_UNSIGNED_SHORT_4_4_4_4;
}

// Acts on the texture bound at the moment, so bind first.
void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void clearSurface(Color color) {
    // glClear obeys the scissor, which drawBatches leaves enabled; without this, only the last
    // batch's clip would be cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads from the bound array buffer. Bytes are normalised, so a colour channel of 255 reaches the
// shader as 1.0, while floats pass unchanged.
void setAttribute(Attribute attribute, GLint components, GLenum type, size_t byteOffset) {
    const GLboolean normalized = type == GL_UNSIGNED_BYTE;
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(byteOffset));
}

/// Premultiplied white: each coverage serves as both the grey and the alpha of its texel.
std::vector<uint8_t> luminanceAndAlpha(std::span<const uint8_t> coverage) {
    std::vector<uint8_t> pairs(coverage.size() * 2);
    for (size_t i = 0; i < coverage.size(); ++i) pairs[2 * i] = pairs[2 * i + 1] = coverage[i];
    return pairs;
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuadsPerCall * kQuadIndices.size());
    for (size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        // The last quad is number 16383, whose highest index is 16383 × 4 + 3 = 65535, the largest
        // that a GLushort holds.
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

}  // namespace

Gpu* Gpu::getCurrent() {
    return current;
}

Gpu::Gpu() : id_(++lastId) {
    current = this;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenFramebuffers(1, &framebuffer_);

    // The pattern is the same for all quads, so one buffer, filled once, serves every draw call.
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    // Batches without a texture sample this single white texel, which leaves their vertex colour
    // unchanged in the shader's multiplication.
    white_ = createTexture();
    setPixels(white_, {1, 1}, &color::kWhite);
}

// The context goes next, and takes every buffer, texture and program with it.
Gpu::~Gpu() {
    current = nullptr;
}

void Gpu::finish() {
    glFinish();
}

void Gpu::drawFrame(const Renderer& frame, Viewport viewport) {
    // Room is made before the new pictures arrive, so that old and new ones are not held together
    // without need.
    makeRoomFor(frame);
    prepareTextures(frame);
    // Reset after the textures are prepared, so draw calls spent on filling render targets are not
    // counted.
    drawCalls_ = 0;
    // Preparing may have left another framebuffer bound, so the window's is bound only now.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clearSurface(color::kBlack);
    drawBatches(frame, viewport, RowOrder::kBottomUp);
}

Image Gpu::readPixels(Viewport viewport) {
    Image image(viewport.width, viewport.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    // GL hands over the bottom row first.
    image.flipVertically();
    // A window is opaque, whatever blending has left in its alpha channel.
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

unsigned Gpu::createTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmaps. The default minifying filter expects mipmaps, so the filter set below is needed as
    // well.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(GL_LINEAR);
    return texture;
}

void Gpu::deleteTexture(unsigned texture, Texture* owner) {
    glDeleteTextures(1, &texture);
    // The table holds bare pointers, so an owner must leave it along with its pixels.
    lastDrawn_.erase(owner);
}

void Gpu::setPixels(unsigned texture, PixelSize size, const Color* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Gpu::setPixels16(unsigned texture, PixelSize size, const uint16_t* pixels, Packing packing) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // At a width of 3 a row takes 6 bytes, but under the default alignment of 4 GL would step 8
    // and skew the picture. The default is put back for the other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);  // Rows of an odd width end between words.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, toGl(packing), pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Gpu::setRows(unsigned texture, int firstRow, const Image& band) {
    setRows(texture, firstRow, band.getSize(), &band.at(0, 0));
}

// Replaces whole rows from the left edge. The texture must already have storage that reaches
// `firstRow + band.height`.
void Gpu::setRows(unsigned texture, int firstRow, PixelSize band, const Color* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Gpu::setRows16(unsigned texture, int firstRow, PixelSize band, const uint16_t* pixels, Packing packing) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, band.width, band.height, GL_RGBA, toGl(packing), pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Each texel takes two bytes, so the same row alignment applies as for 16-bit pixels. Null
// coverage allocates storage with undefined contents.
void Gpu::setCoverage(unsigned texture, PixelSize size, const uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<uint8_t> pairs =
        coverage ? luminanceAndAlpha({coverage, static_cast<size_t>(size.width) * size.height})
                 : std::vector<uint8_t>{};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, size.width, size.height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 coverage ? pairs.data() : nullptr);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Gpu::setCoverageRows(unsigned texture, int width, int firstRow, int rowCount, const uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<uint8_t> pairs = luminanceAndAlpha({coverage, static_cast<size_t>(width) * rowCount});
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rowCount, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pairs.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Gpu::clearTexture(unsigned texture, Color premultiplied) {
    bindTarget(texture);
    clearSurface(premultiplied);
    // Detaches the texture, since sampling one that is still attached to the bound framebuffer is
    // undefined. The framebuffer itself stays bound, so whoever draws next must bind its own.
    bindTarget(0);
}

// Draws over what the texture already holds; clearing is a separate call. The frame's own textures
// are prepared first, because one of them may be a render target that binds itself in turn.
void Gpu::drawIntoTexture(unsigned texture, PixelSize size, const Renderer& frame) {
    prepareTextures(frame);
    bindTarget(texture);
    drawBatches(frame, {0, 0, size.width, size.height}, RowOrder::kTopDown);
    bindTarget(0);
}

void Gpu::upload(Texture& texture) {
    // makeRoom adds up all the held pictures itself, so passing one that is already held would
    // count it twice.
    if (!lastDrawn_.contains(&texture)) makeRoom(texture.getReloadableBytes());
    texture.prepare(*this);
    // Pictures without reloadable bytes stay out of the table, and so are neither counted nor let
    // go.
    if (texture.getReloadableBytes() > 0) lastDrawn_[&texture] = Clock::monotonic();
}

bool Gpu::uploadRows(Texture& texture, int rows) {
    // The first part makes room for the whole picture and enters it in the table, so later parts
    // skip this step.
    if (!lastDrawn_.contains(&texture)) makeRoom(texture.getReloadableBytes());
    const bool done = texture.prepareRows(*this, rows);
    if (texture.getReloadableBytes() > 0) lastDrawn_[&texture] = Clock::monotonic();
    return done;
}

void Gpu::makeRoomFor(const Renderer& frame) {
    const double now = Clock::monotonic();
    std::vector<Texture*> arriving;
    for (const Renderer::Batch& batch : frame.getBatches()) {
        Texture* texture = batch.material.texture;
        if (!texture || texture->getReloadableBytes() == 0) continue;
        const auto held = lastDrawn_.find(texture);
        if (held == lastDrawn_.end()) {
            arriving.push_back(texture);
        } else {
            // Marked as drawn now, before makeRoom looks for candidates, so that a picture this
            // frame needs does not pass for an idle one.
            held->second = now;
        }
    }
    // Several batches may share a picture. Sorting brings equal pointers together, so that each is
    // counted once: A, B, A needs the bytes of A and B.
    std::ranges::sort(arriving);
    // Not std::ranges::unique: clang 14, which the fuzzing build uses, cannot build it with this standard library.
    arriving.erase(std::unique(arriving.begin(), arriving.end()), arriving.end());
    size_t needed = 0;
    for (Texture* texture : arriving) needed += texture->getReloadableBytes();
    makeRoom(needed);
}

void Gpu::makeRoom(size_t needed) {
    const double now = Clock::monotonic();
    // A picture that only earlier screens drew may never be wanted again; one of this screen's, such as a skill's
    // sheet, is wanted again in a moment.
    const double screenStart = Director::getInstance()->getScreenStart();
    std::vector<std::pair<double, Texture*>> earlier;
    std::vector<std::pair<double, Texture*>> idle;
    for (const auto& [texture, drawn] : lastDrawn_) {
        // From here on `needed` is the total that the driver would hold, kept pictures included,
        // although those cannot be let go.
        needed += texture->getReloadableBytes();
        if (texture->isKept()) continue;
        if (drawn < screenStart) {
            earlier.emplace_back(drawn, texture);
        } else if (now - drawn >= kIdleSeconds) {
            idle.emplace_back(drawn, texture);
        }
    }
    // Works on copied lists, so `lastDrawn_` may lose entries meanwhile. Pairs sort by time,
    // oldest first, and the loop stops once the total fits: with 60 MB against a limit of 56, and
    // candidates of 3, 5 and 9 MB in order of age, the first two go and 52 MB remain.
    const auto letGo = [&](std::vector<std::pair<double, Texture*>>& candidates, size_t limit) {
        std::ranges::sort(candidates);
        for (auto [drawn, texture] : candidates) {
            if (needed <= limit) break;
            needed -= texture->getReloadableBytes();
            texture->unload(*this);
        }
    };
    // Both passes lower the same total, so pictures of this screen go only if dropping the earlier
    // ones has not brought it under the ceiling.
    letGo(earlier, reloadableBudget_);
    letGo(idle, screenCeiling_);
}

// Preparing a render target's texture draws into it, so this comes before any state of the frame is set.
void Gpu::prepareTextures(const Renderer& frame) {
    const double now = Clock::monotonic();
    for (const Renderer::Batch& batch : frame.getBatches()) {
        Texture* texture = batch.material.texture;
        if (!texture) continue;
        texture->prepare(*this);
        if (texture->getReloadableBytes() > 0) lastDrawn_[texture] = now;
    }
}

void Gpu::bindTarget(unsigned texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Gpu::drawBatches(const Renderer& frame, Viewport viewport, RowOrder order) {
    const std::span<const Quad> quads = frame.getQuads();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // All quads go up at once; batches then pick theirs by byte offset.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    const float density = frame.getPixelsPerPoint();
    const float up = order == RowOrder::kBottomUp ? 1 : -1;
    // Edges are rounded, not widths, so clips that share an edge meet without a gap. At a density
    // of 1.5, a clip from 3 to 7 points covers pixels 5 to 11, and a neighbour that begins at 7
    // starts at 11.
    const auto toPixels = [density](float points) { return static_cast<int>(std::lround(points * density)); };

    for (const Renderer::Batch& batch : frame.getBatches()) {
        const int left = toPixels(batch.clip.minX());
        const int right = toPixels(batch.clip.maxX());
        const int bottom = toPixels(batch.clip.minY());
        const int top = toPixels(batch.clip.maxY());
        // An empty clip shows nothing, and glScissor rejects negative sizes.
        if (right <= left || top <= bottom) continue;
        // In a texture 100 rows high, a clip from 20 to 50 pixels above the bottom begins at row
        // 50 counted from the top.
        const int firstRow = order == RowOrder::kBottomUp ? bottom : viewport.height - top;
        glScissor(viewport.x + left, viewport.y + firstRow, right - left, top - bottom);

        const Program& program = programFor(batch.material.shader);
        glUseProgram(program.handle);
        // Maps points to GL's range of -1 to 1. At a density of 2 and a width of 640, the scale is
        // 4 / 640, so x = 320 gives 2 - 1 = 1. With `up` at -1, y = 0 gives 1, the last row of a
        // texture.
        glUniform4f(program.projection, 2 * density / static_cast<float>(viewport.width),
                    up * 2 * density / static_cast<float>(viewport.height), -1, -up);
        glBlendFunc(toGl(batch.material.blend.source), toGl(batch.material.blend.destination));
        bindTexture(batch.material);
        drawQuads(batch.first, batch.count);
    }
}

void Gpu::bindTexture(const Material& material) {
    // prepareTextures has already run for this frame, so this second call serves to get the
    // handle.
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->prepare(*this) : white_);
    // GL stores the filter in the texture, and batches may want the same picture filtered
    // differently, so it is set for each batch.
    setFilter(material.nearest ? GL_NEAREST : GL_LINEAR);
}

// Indices restart at 0 in each call, so the attribute offsets move forward instead. A batch of
// 20000 quads takes two calls, of 16384 and 3616 quads, the second with 21696 indices.
void Gpu::drawQuads(size_t first, size_t count) {
    for (size_t done = 0; done < count; done += kMaxQuadsPerCall) {
        const size_t start = (first + done) * sizeof(Quad);
        setAttribute(kPosition, 2, GL_FLOAT, start + offsetof(Vertex, position));
        setAttribute(kUv, 2, GL_FLOAT, start + offsetof(Vertex, uv));
        setAttribute(kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
        const size_t indices = std::min(count - done, kMaxQuadsPerCall) * kQuadIndices.size();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
}

// Programs are built on first use and cached by shader; null stands for the plain effect that
// returns its colour unchanged.
const Gpu::Program& Gpu::programFor(const Shader* shader) {
    if (const auto found = programs_.find(shader); found != programs_.end()) return found->second;

    Program program{buildProgram(shader ? std::string_view(shader->getBody()) : "return c;")};
    if (program.handle) {
        program.projection = glGetUniformLocation(program.handle, "u_projection");
    } else if (shader) {
        // A shader that fails borrows the plain program and is cached with it, so it is neither
        // compiled nor reported again. The recursion ends there, since a null shader does not
        // reach this branch.
        program = programFor(nullptr);
    }
    // References to elements of an unordered_map survive later insertions, so the caller's stays
    // valid.
    return programs_[shader] = program;
}

}  // namespace engine
