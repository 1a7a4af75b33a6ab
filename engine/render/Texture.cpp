#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr std::string_view kLogTag = "texture";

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

/// Keeps the file's bytes, which are far smaller than its pixels, and which an asset update cannot take away.
class FileTexture : public Texture {
public:
    FileTexture(std::string_view name, PixelSize size, std::string bytes, PixelFormat format,
                std::optional<Image> pixels)
        : Texture(size, contentScale(), std::string(name)), bytes_(std::move(bytes)), format_(format) {
        if (pixels) {
            std::promise<std::optional<Image>> decoded;
            decoded.set_value(std::move(pixels));
            decoded_ = decoded.get_future();
        }
    }

    /// Any thread may do this.
    static std::optional<Image> decode(std::string_view bytes) {
        std::optional<Image> image = Image::decode(bytes);
        if (image) image->premultiplyAlpha();
        return image;
    }

private:
    void startUpload() override {
        // Without a thread to spare, the upload decodes as before.
        if (!decoded_.valid()) {
            decoded_ = std::async(std::launch::async | std::launch::deferred, &decode, std::string_view(bytes_));
        }
    }

    void upload(Gpu& gpu, unsigned handle, bool /*isNew*/) override {
        std::optional<Image> image = decoded_.valid() ? decoded_.get() : decode(bytes_);
        if (!image) {
            log::error(kLogTag, "cannot decode {}", getName());
            image.emplace(1, 1);
        }
        if (format_ == PixelFormat::kRgba4444) {
            gpu.setPixels4444(handle, image->getSize(), toRgba4444(image->pixels()).data());
        } else {
            gpu.setPixels(handle, image->getSize(), image->pixels().data());
        }
    }

    std::string bytes_;
    PixelFormat format_;
    /// Declared after the bytes, so that a decoding still under way ends before they go.
    std::future<std::optional<Image>> decoded_;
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
    if (!read.bytes) {
        // Only a warning: callers try names that they have a stand-in for.
        log::warning(kLogTag, "there is no image {}", file);
        return nullptr;
    }
    if (!read.size) {
        log::error(kLogTag, "{} is not a whole PNG or JPEG image", file);
        return nullptr;
    }
    return construct<FileTexture>(file, *read.size, std::move(*read.bytes), format, std::move(read.pixels));
}

Texture::File Texture::readFile(std::string path, bool decode) {
    File read{std::move(path)};
    if (!read.path.empty()) read.bytes = files::read(read.path);
    if (read.bytes) read.size = Image::measure(*read.bytes);
    if (read.size && decode) read.pixels = FileTexture::decode(*read.bytes);
    return read;
}

Texture* Texture::createFromImage(Image image) {
    return image.pixels().empty() ? nullptr : construct<ImageTexture>(std::move(image));
}

Texture::Texture(PixelSize pixels, float pixelsPerPoint, std::string name)
    : name_(std::move(name)), pixels_(pixels), pixelsPerPoint_(pixelsPerPoint) {}

Texture::~Texture() {
    Gpu* gpu = Gpu::getCurrent();
    if (gpu && gpu->getId() == gpuId_) gpu->deleteTexture(handle_);
}

bool Texture::needsUpload(const Gpu& gpu) const {
    return stale_ || gpuId_ != gpu.getId();
}

void Texture::prepareAhead(const Gpu& gpu) {
    if (needsUpload(gpu)) startUpload();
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
