/*
 * Renders a test's scene into `frame_` and measures the picture. `render` has to run first, and
 * again after a change to the scene, as `colorAt`, `shows` and `inkBounds` only read the stored
 * frame. They convert between points, whose y goes up, and pixel rows, which count from the top.
 */
#include "tests/support/PixelTest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"

using namespace engine;

namespace {

constexpr float kPixelsPerPoint = 2;
constexpr int kTolerance = 3;

}  // namespace

std::ostream& engine::operator<<(std::ostream& out, const Color& color) {
    return out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

PixelTest::PixelTest() : searchPaths_(files::searchPaths()) {
    files::setSearchPaths({folder_.path().string(), test::dataDir().string()});
}

PixelTest::~PixelTest() {
    // Empties the shared caches so that pictures loaded by one test do not stay for the next.
    SpriteFrameCache::getInstance()->removeAllSheets();
    TextureCache::getInstance()->removeAllTextures();
    files::setSearchPaths(searchPaths_);
}

Window& PixelTest::window(Size frameSize) {
    // Never closed: once the graphics driver is unloaded, LeakSanitizer reports what it had allocated.
    static Window* const instance = [frameSize] {
        std::string error;
        std::unique_ptr<Window> opened = Window::open({.frameSize = frameSize, .offscreen = true}, error);
        if (!opened) throw std::runtime_error(error);
        return opened.release();
    }();
    return *instance;
}

const Image& PixelTest::render() {
    return frame_ = window().capture();
}

Color PixelTest::colorAt(Point world) const {
    // In a frame 960 pixels high, the point (10, 20) is pixel column 20 and row 960 - 1 - 40 =
    // 919. The point must lie inside the frame: a y of 480 would give row -1.
    const Point pixel = world * kPixelsPerPoint;
    return frame_.at(static_cast<int>(pixel.x), frame_.getHeight() - 1 - static_cast<int>(pixel.y));
}

testing::AssertionResult PixelTest::shows(Point world, Color expected) const {
    const Color actual = colorAt(world);
    // The channel that is furthest off decides, so a difference of 3 in all three still passes and
    // 4 in one fails.
    const int error =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (error <= kTolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << world.x << ", " << world.y << ") is " << actual << ", not "
                                       << expected;
}

// `right` and `bottom` lie one past the last inked pixel. A single pixel at column 4, row 6 of a
// 640 × 960 frame gives the origin (2, 476.5) and a size of 0.5 × 0.5 points.
Rect PixelTest::inkBounds() const {
    int left = frame_.getWidth();
    int top = frame_.getHeight();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < frame_.getHeight(); ++y) {
        for (int x = 0; x < frame_.getWidth(); ++x) {
            if (frame_.at(x, y) == color::kBlack) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any ink makes `right` at least 1, so 0 means a black frame.
    if (right == 0) return {};
    return {Point(left, frame_.getHeight() - bottom) / kPixelsPerPoint,
            Size(right - left, bottom - top) / kPixelsPerPoint};
}

std::string PixelTest::saveImage(const std::string& name, const Image& image) const {
    EXPECT_TRUE(image.savePng((folder_.path() / name).string()));
    return name;
}

Image PixelTest::quarters(int side) {
    constexpr std::array<Color, 4> kColors{color::kRed, color::kGreen, color::kBlue, color::kYellow};
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        // Integer division picks the half. With a side of 4, x = 3 and y = 1 give 0 * 2 + 1,
        // green; x = 1 and y = 2 give 1 * 2 + 0, blue.
        for (int x = 0; x < side; ++x) image.at(x, y) = kColors[2 * y / side * 2 + 2 * x / side];
    }
    return image;
}
