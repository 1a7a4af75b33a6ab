#pragma once

#include <ostream>

#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneTest.h"

namespace engine {
std::ostream& operator<<(std::ostream& out, const Color& color);
}  // namespace engine

/// A SceneTest that can rasterise its scene offscreen, at two pixels to a point. Files are looked up in a folder of
/// the test's own, and then in the sample world.
class PixelTest : public SceneTest {
protected:
    PixelTest();
    ~PixelTest() override;

    /// One window serves all tests, since starting the graphics driver is slow. The first call decides its size.
    static engine::Window& window(engine::Size frameSize = {640, 960});
    const test::TempDir& folder() const { return folder_; }

    /// Draws the scene; the functions below look at the result.
    const engine::Image& render();
    engine::Color colorAt(engine::Point world) const;
    /// Allows for rounding, and ignores alpha.
    ::testing::AssertionResult shows(engine::Point world, engine::Color expected) const;
    /// The smallest rectangle, in points, around everything that is not black.
    engine::Rect inkBounds() const;

    /// Saves a picture in the test's folder and returns the name.
    std::string saveImage(const std::string& name, const engine::Image& image) const;
    /// A square that is red, green, blue and yellow at its top left, top right, bottom left and bottom right.
    static engine::Image quarters(int side);

private:
    test::TempDir folder_;
    std::vector<std::string> searchPaths_;
    engine::Image frame_;
};
