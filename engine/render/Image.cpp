#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

#include "engine/render/Quad.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr uint32_t kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::string_view kJpegStart = "\xff\xd8"sv;
constexpr std::string_view kJpegEnd = "\xff\xd9"sv;

// The graphics library learns the processor's features on first use, filling them in bit by bit, and a thread that
// asks meanwhile reads a part of them. Pictures are decoded on workers while the main thread opens the sound device
// and builds its first sample conversion, which then found no vector instructions, chose no converter at all and
// refused the first music ("No conversion from source format to float available"). Asking once as the library loads,
// before any thread is started, settles them.
[[maybe_unused]] const bool cpuFeaturesKnown = SDL_HasSSE2() == SDL_TRUE;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<PixelSize> saneSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// A chunk is a length, a type, the data, and a checksum of type and data.
std::optional<PixelSize> measurePng(std::string_view chunks) {
    constexpr size_t kField = 4;
    std::optional<PixelSize> size;
    bool hasPixels = false;
    while (chunks.size() >= 3 * kField) {
        const size_t length = bigEndian(chunks, 0, kField);
        if (length > chunks.size() - 3 * kField) break;
        const std::string_view checked = chunks.substr(kField, kField + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (checksum != bigEndian(chunks, 2 * kField + length, kField)) break;

        const std::string_view type = checked.substr(0, kField);
        const std::string_view data = checked.substr(kField);
        if (type == "IHDR" && data.size() >= 2 * kField) {
            size = saneSize(bigEndian(data, 0, kField), bigEndian(data, kField, kField));
        }
        if (type == "IDAT") hasPixels = true;
        if (type == "IEND" && hasPixels) return size;
        chunks.remove_prefix(3 * kField + length);
    }
    return std::nullopt;
}

// A segment is a two-byte marker and a length that counts itself. The pixels follow the "start of scan" segment.
std::optional<PixelSize> measureJpeg(std::string_view segments) {
    constexpr uint32_t kBaselineFrame = 0xFFC0;
    constexpr uint32_t kProgressiveFrame = 0xFFC2;
    constexpr uint32_t kStartOfScan = 0xFFDA;
    constexpr size_t kHeightOffset = 5;
    constexpr size_t kWidthOffset = 7;
    std::optional<PixelSize> size;
    while (segments.size() >= kWidthOffset + 2) {
        const uint32_t marker = bigEndian(segments, 0, 2);
        const size_t length = 2 + bigEndian(segments, 2, 2);
        if (length > segments.size()) break;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            size = saneSize(bigEndian(segments, kWidthOffset, 2), bigEndian(segments, kHeightOffset, 2));
        }
        if (marker == kStartOfScan) return segments.rfind(kJpegEnd) != std::string_view::npos ? size : std::nullopt;
        segments.remove_prefix(length);
    }
    return std::nullopt;
}

/// A PNG file read one row at a time. libpng reports errors by a long jump, which lands in `readBands`; no object
/// with a destructor lives in that function's frame.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) : unread_(bytes) {
        // The caller reports a broken file; warnings, such as one about an unknown chunk, change nothing.
        png_ = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
            [](png_structp, png_const_charp) {});
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (info_) png_set_read_fn(png_, this, &PngReader::feed);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    enum class Outcome { kRead, kInterlaced, kBroken };

    /// Rows of eight-bit RGBA, whatever the file's own depth and colour type.
    Outcome readBands(Image& band, const std::function<void(int row, Image& band)>& take) {
        if (!info_ || setjmp(png_jmpbuf(png_))) return Outcome::kBroken;
        return read(band, take);
    }

private:
    Outcome read(Image& band, const std::function<void(int row, Image& band)>& take) {
        png_read_info(png_, info_);
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return Outcome::kInterlaced;
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        const auto width = static_cast<int>(png_get_image_width(png_, info_));
        const auto height = static_cast<int>(png_get_image_height(png_, info_));
        if (png_get_rowbytes(png_, info_) != width * sizeof(Color)) return Outcome::kBroken;

        for (int row = 0; row < height; row += band.getHeight()) {
            if (band.getWidth() != width || row + band.getHeight() > height) {
                band = Image(width, std::min(band.getHeight(), height - row));
            }
            for (int y = 0; y < band.getHeight(); ++y) {
                png_read_row(png_, reinterpret_cast<png_bytep>(&band.at(0, y)), nullptr);
            }
            take(row, band);
        }
        png_read_end(png_, nullptr);  // Checks what follows the last row, the stream's own checksum included.
        return Outcome::kRead;
    }

    static void feed(png_structp png, png_bytep data, size_t length) {
        auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
        if (length > reader->unread_.size()) png_error(png, "the file ends early");
        std::memcpy(data, reader->unread_.data(), length);
        reader->unread_.remove_prefix(length);
    }

    std::string_view unread_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

Image::Image(int width, int height, Color fill)
    : size_{width, height}, pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<PixelSize> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return measurePng(bytes.substr(kPngSignature.size()));
    if (bytes.starts_with(kJpegStart)) return measureJpeg(bytes.substr(kJpegStart.size()));
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    // Measuring first keeps other formats, and files that claim to be huge, away from the decoders.
    const std::optional<PixelSize> size = measure(bytes);
    if (!size) return std::nullopt;

    // A PNG file's rows go straight into the image: a decoder's surface beside it would hold the pixels twice.
    if (bytes.starts_with(kPngSignature)) {
        Image image(size->width, size->height);
        const PngReader::Outcome outcome = PngReader(bytes).readBands(image, [](int, Image&) {});
        if (outcome == PngReader::Outcome::kRead && image.getSize() == *size) return image;
        if (outcome != PngReader::Outcome::kInterlaced) return std::nullopt;
    }

    // The decoders set themselves up on first use, which two threads must not do at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    // Only a palette needs a surface of its own to be converted; other pixels go straight into the image.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || PixelSize{surface->w, surface->h} != *size) return std::nullopt;

    Image image(size->width, size->height);
    const int pitch = size->width * static_cast<int>(sizeof(Color));
    if (SDL_ConvertPixels(size->width, size->height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels().data(), pitch) != 0) {
        return std::nullopt;
    }
    return image;
}

bool Image::decodeInBands(std::string_view bytes, int rows, const std::function<void(int row, Image& band)>& take) {
    const std::optional<PixelSize> size = measure(bytes);
    if (!size) return false;
    if (bytes.starts_with(kPngSignature)) {
        Image band(size->width, std::max(rows, 1));
        const PngReader::Outcome outcome = PngReader(bytes).readBands(band, take);
        if (outcome != PngReader::Outcome::kInterlaced) return outcome == PngReader::Outcome::kRead;
    }
    std::optional<Image> whole = decode(bytes);
    if (whole) take(0, *whole);
    return whole.has_value();
}

bool Image::savePng(const std::string& path) const {
    const int pitch = size_.width * static_cast<int>(sizeof(Color));
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), size_.width,
                                                             size_.height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::premultiplyAlpha() {
    for (Color& pixel : pixels_) {
        if (pixel.a != 255) pixel = premultiply(pixel, pixel.a);
    }
}

void Image::flipVertically() {
    for (int y = 0; y < size_.height / 2; ++y) {
        std::swap_ranges(&at(0, y), &at(0, y) + size_.width, &at(0, size_.height - 1 - y));
    }
}

}  // namespace engine
