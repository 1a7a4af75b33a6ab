// What the scene graph adds to drawing 2,000 sprites, against a hand-written loop with a single draw call.

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "bench/Swarm.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

using namespace engine;
using bench::Swarm;

namespace {

constexpr int kSprites = 2000;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 200;
constexpr PixelSize kFrame{640, 960};

// Maps points to clip space: (0, 0) goes to (-1, -1), (160, 240) to the centre and (320, 480) to
// (1, 1), which makes a point two pixels of the 640 × 960 frame.
constexpr const char* kVertexShader = R"(
attribute vec2 position; attribute vec2 uv; attribute vec4 color;
varying vec2 v_uv; varying vec4 v_color;
void main() { gl_Position = vec4(position / vec2(160.0, 240.0) - 1.0, 0.0, 1.0); v_uv = uv; v_color = color; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture; varying vec2 v_uv; varying vec4 v_color;
void main() { gl_FragColor = v_color * texture2D(picture, v_uv); })";

/// The swarm with nothing between it and GL.
class RawLoop {
public:
    // Makes GL objects, so a window with its context must be open first. The raw loop has a swarm
    // of its own, equal to the scene's at the start.
    RawLoop() : swarm_(kSprites), vertices_(4 * kSprites) {
        buildProgram();
        uploadPicture();
        std::vector<GLushort> indices;
        for (int quad = 0; quad < kSprites; ++quad) {
            // The two triangles share the diagonal from corner 0 to corner 2. The last index is 4
            // * 1999 + 3 = 7999; 16-bit indices have room for 16384 sprites.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    }

    // Sets the program, texture and buffers again each time, because the scene draws in between.
    // It does not enable the arrays of attributes 0 to 2 and relies on finding them enabled.
    void frame() {
        swarm_.advance();
        fillVertices();
        // A scissor rectangle would also limit the clear.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * kStride, vertices_.data(), GL_STREAM_DRAW);
        // With a buffer bound, the last argument is a byte offset into it, so the bind has to come
        // before these calls.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, 6 * kSprites, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    static constexpr GLsizei kStride = sizeof(Vertex);

    void buildProgram() {
        program_ = glCreateProgram();
        for (const GLenum type : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
            const GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, type == GL_VERTEX_SHADER ? &kVertexShader : &kFragmentShader, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
        }
        GLuint location = 0;
        // Locations take effect only when the program is linked, so they are bound before that;
        // the order gives 0, 1 and 2, as frame() uses them.
        for (const char* name : {"position", "uv", "color"}) glBindAttribLocation(program_, location++, name);
        glLinkProgram(program_);
    }

    void uploadPicture() {
        Image picture = Swarm::picture();
        // The picture has straight alpha, while kColor is premultiplied; the shader's product is
        // premultiplied only if both are.
        picture.premultiplyAlpha();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default filter wants mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.getWidth(), picture.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels().data());
    }

    void fillVertices() {
        // Half of 32 pixels is 16, or 8 points at two pixels a point.
        constexpr float kHalfSide = Swarm::kSpritePixels / 4.0f;
        constexpr Color kColor = premultiply(color::kWhite, Swarm::kOpacity);
        Vertex* vertex = vertices_.data();
        // Corners go round from the bottom left, as the index pattern needs, with v = 1 at the
        // bottom because the picture's first row is its top. Four vertices a body fill vertices_
        // exactly.
        for (const Swarm::Body& body : swarm_.bodies()) {
            const float radians = body.degrees * std::numbers::pi_v<float> / 180;
            // Positive degrees turn clockwise: at 90, right is (0, -8) and up is (8, 0).
            const Point right = Point(std::cos(radians), -std::sin(radians)) * kHalfSide;
            const Point up{-right.y, right.x};
            *vertex++ = {body.position - right - up, {0, 1}, kColor};
            *vertex++ = {body.position + right - up, {1, 1}, kColor};
            *vertex++ = {body.position + right + up, {1, 0}, kColor};
            *vertex++ = {body.position - right + up, {0, 0}, kColor};
        }
    }

    Swarm swarm_;
    std::vector<Vertex> vertices_;
    GLuint program_ = 0;
    GLuint texture_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

// GL gives the bottom row first; both pictures are read that way, so they compare as they are.
Image readFrame() {
    Image image(kFrame.width, kFrame.height);
    glReadPixels(0, 0, kFrame.width, kFrame.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

/// The ratio means something only if both sides draw the same picture.
bool looksAlike(Image a, Image b) {
    long difference = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) difference += std::abs(a.pixels()[i].g - b.pixels()[i].g);
    // Only green is compared. For 614,400 pixels the sum must stay under 61,440, a tenth of a
    // level per pixel on average.
    return difference < std::ssize(a.pixels()) / 10;
}

}  // namespace

int main() {
    std::string error;
    const auto window = Window::open({.frameSize = {kFrame.width, kFrame.height}, .offscreen = true}, error);
    if (!window) {
        fmt::print(stderr, "{}\n", error);
        return EXIT_FAILURE;
    }
    Swarm swarm(kSprites);
    swarm.stage();
    RawLoop raw;

    // The raw loop inherits the viewport and blending that this sets.
    const std::function<void()> sceneFrame = [&] {
        Director::getInstance()->step();
        window->draw();
        // Waits for GL, so that the frame's work falls within its own sample.
        glFinish();
    };
    const std::function<void()> rawFrame = [&] {
        raw.frame();
        glFinish();
    };

    // Taking turns exposes both to the same load.
    std::vector<double> sceneTimes;
    std::vector<double> rawTimes;
    // Negative rounds warm up and are dropped. Each round advances both swarms by one step, which
    // keeps them in the same place for the comparison below.
    for (int i = -kWarmUpFrames; i < kFrames; ++i) {
        const double sceneTime = bench::cpuMilliseconds(sceneFrame);
        const double rawTime = bench::cpuMilliseconds(rawFrame);
        if (i < 0) continue;
        sceneTimes.push_back(sceneTime);
        rawTimes.push_back(rawTime);
    }

    sceneFrame();
    // Read at once, before the raw loop draws over it.
    Image scenePicture = readFrame();
    rawFrame();
    const bool alike = looksAlike(std::move(scenePicture), readFrame());
    Director::getInstance()->reset();
    if (!alike) {
        fmt::print(stderr, "the scene graph and the raw loop drew different pictures\n");
        return EXIT_FAILURE;
    }
    fmt::print("sprites_vs_raw_gl {:.3f} ratio\n", bench::median(sceneTimes) / bench::median(rawTimes));
    fmt::print("sprites_draw_calls {} calls\n", window->getDrawCalls());
    fmt::print("sprites_frame_cpu_ms {:.2f} ms\n", bench::median(sceneTimes));
    return EXIT_SUCCESS;
}
