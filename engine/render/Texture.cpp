#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "texture";
constexpr int kBandRows = 64;

float contentScale() {
    return Director::getInstance()->getContentScaleFactor();
}

/// Premultiplied pixels in 16 bits. With one bit of alpha a pixel is either its own colour or nothing.
std::vector<uint16_t> toSixteenBits(std::span<const Color> pixels, Gpu::Packing packing) {
    const auto bits = [](int channel, int count) {
        const int most = (1 << count) - 1;
        return static_cast<uint16_t>((channel * most + 127) / 255);
    };
    std::vector<uint16_t> packed(pixels.size());
    if (packing == Gpu::Packing::kRgba4444) {
        std::ranges::transform(pixels, packed.begin(), [&](Color c) {
            return static_cast<uint16_t>(bits(c.r, 4) << 12 | bits(c.g, 4) << 8 | bits(c.b, 4) << 4 | bits(c.a, 4));
        });
        return packed;
    }
    std::ranges::transform(pixels, packed.begin(), [&](Color c) {
        if (c.a < 128) return uint16_t{0};
        const auto straight = [&c](uint8_t channel) { return std::min(255, channel * 255 / c.a); };
        return static_cast<uint16_t>(bits(straight(c.r), 5) << 11 | bits(straight(c.g), 5) << 6 |
                                     bits(straight(c.b), 5) << 1 | 1);
    });
    return packed;
}

std::optional<Gpu::Packing> packingOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::kRgba4444: return Gpu::Packing::kRgba4444;
        case PixelFormat::kRgb5A1: return Gpu::Packing::kRgb5A1;
        case PixelFormat::kAutomatic: break;
    }
    return std::nullopt;
}

/// Holds neither the file's bytes nor its pixels: they are read from the file whenever the driver needs them, when the
/// picture is first drawn, in a new window, or after the Gpu has let it go. Pixels decoded ahead are held only until
/// the first upload, and the file's bytes only while someone holds the file.
class FileTexture : public Texture {
public:
    FileTexture(std::string path, std::string_view name, PixelSize size, PixelFormat format,
                std::optional<Image> decoded, std::shared_ptr<const std::string> bytes)
        : Texture(size, contentScale(), std::string(name)),
          path_(std::move(path)),
          format_(format),
          decoded_(std::move(decoded)),
          spareBytes_(std::move(bytes)) {}

    // Once the search paths or their files have changed, the file may hold another picture than the one that the
    // frames and sizes read with this one describe, so the driver's copy is kept from then on.
    size_t getReloadableBytes() const override {
        if (files::searchVersion() != searchVersion_) return 0;
        const PixelSize size = getPixelSize();
        const size_t bytesPerPixel = packingOf(format_) ? sizeof(uint16_t) : sizeof(Color);
        return static_cast<size_t>(size.width) * size.height * bytesPerPixel;
    }

    std::optional<Image> decodeAhead() const override {
        const std::shared_ptr<const std::string> bytes = fileBytes();
        if (!bytes || Image::measure(*bytes) != getPixelSize()) return std::nullopt;
        std::optional<Image> pixels = Image::decode(*bytes);
        if (pixels) pixels->premultiplyAlpha();
        return pixels;
    }

    void takeDecoded(Image pixels) override { decoded_ = std::move(pixels); }

    void dropDecoded() override {
        if (rowsHanded_ == 0) decoded_.reset();
    }

    bool holdFile() override {
        const std::scoped_lock lock(bytesMutex_);
        if (!heldBytes_) {
            heldBytes_ = std::exchange(spareBytes_, nullptr);
            if (!heldBytes_) {
                std::optional<std::string> bytes = files::read(path_);
                files::noteAssetRead(files::AssetKind::kPicture, path_);
                if (!bytes) return false;
                heldBytes_ = std::make_shared<const std::string>(std::move(*bytes));
            }
        }
        ++fileHolds_;
        return true;
    }

    void releaseFile() override {
        const std::scoped_lock lock(bytesMutex_);
        if (fileHolds_ > 0 && --fileHolds_ == 0) heldBytes_.reset();
    }

private:
    // Band by band, so that a large sheet is never held whole beside the driver's copy.
    void upload(Gpu& gpu, unsigned handle, bool /*isNew*/) override {
        const PixelSize size = getPixelSize();
        const std::optional<Gpu::Packing> packing = packingOf(format_);
        rowsHanded_ = 0;
        {
            const std::scoped_lock lock(bytesMutex_);
            spareBytes_.reset();
        }
        if (std::optional<Image> decoded = std::exchange(decoded_, std::nullopt)) {
            if (packing) {
                gpu.setPixels16(handle, size, toSixteenBits(decoded->pixels(), *packing).data(), *packing);
            } else {
                gpu.setPixels(handle, size, decoded->pixels().data());
            }
            return;
        }

        const std::shared_ptr<const std::string> bytes = fileBytes();
        packing ? gpu.setPixels16(handle, size, nullptr, *packing) : gpu.setPixels(handle, size, nullptr);
        const auto take = [&](int row, Image& band) {
            band.premultiplyAlpha();
            if (packing) {
                gpu.setRows16(handle, row, band.getSize(), toSixteenBits(band.pixels(), *packing).data(), *packing);
            } else {
                gpu.setRows(handle, row, band);
            }
        };
        if (!bytes || Image::measure(*bytes) != size || !Image::decodeInBands(*bytes, kBandRows, take)) {
            log::error(kLogTag, "cannot decode {}", getName());
            constexpr Color clear{0, 0, 0, 0};
            gpu.setPixels(handle, {1, 1}, &clear);
        }
    }

    bool uploadRows(Gpu& gpu, unsigned handle, bool isNew, int rows) override {
        if (!decoded_ || (isNew && rowsHanded_ > 0)) {
            upload(gpu, handle, isNew);
            return true;
        }
        const PixelSize size = getPixelSize();
        const std::optional<Gpu::Packing> packing = packingOf(format_);
        if (rowsHanded_ == 0)
            packing ? gpu.setPixels16(handle, size, nullptr, *packing) : gpu.setPixels(handle, size, nullptr);
        const int count = std::clamp(rows, 1, size.height - rowsHanded_);
        const std::span<const Color> band = decoded_->pixels().subspan(static_cast<size_t>(rowsHanded_) * size.width,
                                                                       static_cast<size_t>(count) * size.width);
        if (packing) {
            gpu.setRows16(handle, rowsHanded_, {size.width, count}, toSixteenBits(band, *packing).data(), *packing);
        } else {
            gpu.setRows(handle, rowsHanded_, {size.width, count}, band.data());
        }
        rowsHanded_ += count;
        if (rowsHanded_ < size.height) return false;
        rowsHanded_ = 0;
        decoded_.reset();
        return true;
    }

    // Those held, or else read now. Workers ask too.
    std::shared_ptr<const std::string> fileBytes() const {
        {
            const std::scoped_lock lock(bytesMutex_);
            if (heldBytes_) return heldBytes_;
        }
        std::optional<std::string> bytes = files::read(path_);
        files::noteAssetRead(files::AssetKind::kPicture, path_);
        return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
    }

    std::string path_;
    PixelFormat format_;
    std::optional<Image> decoded_;
    unsigned searchVersion_ = files::searchVersion();  // When the file was measured.
    mutable std::mutex bytesMutex_;
    std::shared_ptr<const std::string> heldBytes_;   // While the file is held.
    std::shared_ptr<const std::string> spareBytes_;  // Read with the measuring, for a first hold; dropped at upload.
    int fileHolds_ = 0;
    int rowsHanded_ = 0;  // Of the pixels decoded ahead, by `uploadRows`.
};

class ImageTexture : public Texture {
public:
    explicit ImageTexture(Image image) : Texture(image.getSize(), contentScale()), image_(std::move(image)) {
        image_.premultiplyAlpha();
    }

private:
    void upload(Gpu& gpu, unsigned handle, bool /*isNew*/) override {
        gpu.setPixels(handle, image_.getSize(), image_.pixels().data());
    }

    Image image_;
};

}  // namespace

Texture* Texture::createFromFile(std::string_view file, PixelFormat format) {
    return createFromFile(file, readFile(files::find(file)), format);
}

Texture* Texture::createFromFile(std::string_view file, File read, PixelFormat format) {
    if (!read.found) {
        // Only a warning: callers try names that they have a stand-in for.
        log::warning(kLogTag, "there is no image {}", file);
        return nullptr;
    }
    if (!read.size) {
        log::error(kLogTag, "{} is not a whole PNG or JPEG image", file);
        return nullptr;
    }
    return construct<FileTexture>(std::move(read.path), file, *read.size, format, std::move(read.pixels),
                                  std::move(read.bytes));
}

Texture::File Texture::readFile(std::string path, bool decode, size_t largestDecoded, bool keepBytes) {
    File read{std::move(path)};
    std::optional<std::string> bytes = read.path.empty() ? std::nullopt : files::read(read.path);
    if (!read.path.empty()) files::noteAssetRead(files::AssetKind::kPicture, read.path);
    read.found = bytes.has_value();
    if (bytes) read.size = Image::measure(*bytes);
    if (read.size && decode &&
        static_cast<size_t>(read.size->width) * read.size->height * sizeof(Color) <= largestDecoded)
        read.pixels = Image::decode(*bytes);
    if (read.pixels) read.pixels->premultiplyAlpha();
    if (keepBytes && read.size) read.bytes = std::make_shared<const std::string>(std::move(*bytes));
    return read;
}

Texture* Texture::createFromImage(Image image) {
    return image.pixels().empty() ? nullptr : construct<ImageTexture>(std::move(image));
}

Texture::Texture(PixelSize pixels, float pixelsPerPoint, std::string name)
    : name_(std::move(name)), pixels_(pixels), pixelsPerPoint_(pixelsPerPoint) {}

Texture::~Texture() {
    Gpu* gpu = Gpu::getCurrent();
    if (gpu && gpu->getId() == gpuId_) gpu->deleteTexture(handle_, this);
}

void Texture::unload(Gpu& gpu) {
    if (gpuId_ != gpu.getId() || getReloadableBytes() == 0) return;
    gpu.deleteTexture(handle_, this);
    gpuId_ = 0;
    handle_ = 0;
}

bool Texture::isHeldBy(const Gpu& gpu) const {
    return gpuId_ == gpu.getId() && !stale_;
}

bool Texture::prepareRows(Gpu& gpu, int rows) {
    if (isHeldBy(gpu)) return true;
    const bool isNew = gpuId_ != gpu.getId();
    if (isNew) {
        handle_ = gpu.createTexture();
        gpuId_ = gpu.getId();
    }
    // Until the last rows are there, the driver's copy is not the picture: drawing it hands on the rest at once.
    stale_ = !uploadRows(gpu, handle_, isNew, rows);
    return !stale_;
}

unsigned Texture::prepare(Gpu& gpu) {
    const bool isNew = gpuId_ != gpu.getId();
    if (isNew) {
        handle_ = gpu.createTexture();
        gpuId_ = gpu.getId();
    }
    if (isNew || stale_) {
        stale_ = false;
        upload(gpu, handle_, isNew);
    }
    return handle_;
}

}  // namespace engine
