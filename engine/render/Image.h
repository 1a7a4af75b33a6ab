#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Checks that the bytes are a whole PNG or JPEG file of a sane size, without decompressing them.
    static std::optional<PixelSize> measure(std::string_view bytes);
    /// A PNG or JPEG file's pixels, with straight alpha.
    static std::optional<Image> decode(std::string_view bytes);
    /// The same pixels handed over in bands of at most `rows` rows from the top, so that a large PNG file is never held
    /// whole: `take` gets each band and the row where it starts. An interlaced PNG or a JPEG comes as one band. False
    /// when the file cannot be decoded, which may be found only after some bands.
    static bool decodeInBands(std::string_view bytes, int rows, const std::function<void(int row, Image& band)>& take);
    bool savePng(const std::string& path) const;

    int getWidth() const { return size_.width; }
    int getHeight() const { return size_.height; }
    PixelSize getSize() const { return size_; }
    Color& at(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.width + x]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.width + x]; }

    std::span<Color> pixels() { return pixels_; }

    void premultiplyAlpha();
    void flipVertically();

private:
    PixelSize size_;
    std::vector<Color> pixels_;
};

}  // namespace engine
