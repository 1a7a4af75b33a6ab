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

std::vector<uint16_t> toRgba4444(std::span<const Color> pixels) {
    const auto four = [](uint8_t channel) { return static_cast<uint16_t>((channel * 15 + 127) / 255); };
    std::vector<uint16_t> packed(pixels.size());
    std::ranges::transform(pixels, packed.begin(), [&](Color c) {
        return static_cast<uint16_t>(four(c.r) << 12 | four(c.g) << 8 | four(c.b) << 4 | four(c.a));
    });
    return packed;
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
        const size_t bytesPerPixel = format_ == PixelFormat::kRgba4444 ? sizeof(uint16_t) : sizeof(Color);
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
        const bool halfDepth = format_ == PixelFormat::kRgba4444;
        rowsHanded_ = 0;
        {
            const std::scoped_lock lock(bytesMutex_);
            spareBytes_.reset();
        }
        if (std::optional<Image> decoded = std::exchange(decoded_, std::nullopt)) {
            if (halfDepth) {
                gpu.setPixels4444(handle, size, toRgba4444(decoded->pixels()).data());
            } else {
                gpu.setPixels(handle, size, decoded->pixels().data());
            }
            return;
        }

        const std::shared_ptr<const std::string> bytes = fileBytes();
        halfDepth ? gpu.setPixels4444(handle, size, nullptr) : gpu.setPixels(handle, size, nullptr);
        const auto take = [&](int row, Image& band) {
            band.premultiplyAlpha();
            if (halfDepth) {
                gpu.setRows4444(handle, row, band.getSize(), toRgba4444(band.pixels()).data());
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
        const bool halfDepth = format_ == PixelFormat::kRgba4444;
        if (rowsHanded_ == 0)
            halfDepth ? gpu.setPixels4444(handle, size, nullptr) : gpu.setPixels(handle, size, nullptr);
        const int count = std::clamp(rows, 1, size.height - rowsHanded_);
        const std::span<const Color> band = decoded_->pixels().subspan(static_cast<size_t>(rowsHanded_) * size.width,
                                                                       static_cast<size_t>(count) * size.width);
        if (halfDepth) {
            gpu.setRows4444(handle, rowsHanded_, {size.width, count}, toRgba4444(band).data());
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
