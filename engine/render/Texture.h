#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class Gpu;

/// How a picture's pixels are kept by the graphics driver.
enum class PixelFormat {
    kAutomatic,  ///< Eight bits a channel.
    kRgba4444,   ///< Four bits a channel, in half the memory, for pictures that show no fine gradients.
    kRgb5A1,     ///< Five bits a colour and one of alpha, in half the memory, for pictures with hard edges.
};

/// A picture that quads can show. Its size is known at once, but it is decoded and handed to the graphics driver only
/// when first rasterised.
class Texture : public Ref {
public:
    /// What `createFromFile` learns from the file before it makes the texture.
    struct File {
        /// Empty when there is no such file.
        std::string path;
        bool found = false;
        /// None when the file is not a whole PNG or JPEG image.
        std::optional<PixelSize> size;
        /// Decoded, with premultiplied alpha, when it was read to be shown soon; the first upload takes them.
        std::optional<Image> pixels;
        /// The file's bytes, when they were asked to be kept: the texture then decodes from them, not from the file.
        std::shared_ptr<const std::string> bytes;
    };

    /// A PNG or JPEG file at the director's content scale; null, with a log line, when it is missing or damaged.
    /// The file is read again whenever the driver's copy must be made. Most callers want the shared copy from
    /// TextureCache.
    static Texture* createFromFile(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    /// The same from a file that `readFile` read beforehand.
    static Texture* createFromFile(std::string_view file, File read, PixelFormat format = PixelFormat::kAutomatic);
    /// Reads and checks the file at a full path, or none at an empty one, and decodes it if asked and its pixels take
    /// no more bytes than that; with `keepBytes`, the bytes stay in the result. Any thread may call it.
    static File readFile(std::string path, bool decode = false, size_t largestDecoded = SIZE_MAX,
                         bool keepBytes = false);
    /// From pixels with straight alpha, at the director's content scale.
    static Texture* createFromImage(Image image);
    ~Texture() override;

    /// The file name it was asked for by; empty when it came from no file.
    const std::string& getName() const { return name_; }
    PixelSize getPixelSize() const { return pixels_; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    /// In points.
    Size getContentSize() const { return Size(pixels_.width, pixels_.height) / pixelsPerPoint_; }

    /// For the Gpu: brings the driver's copy up to date and returns its handle.
    unsigned prepare(Gpu& gpu);
    /// For the Gpu: the same a part at a time, so that no frame hands on a whole large picture. Pixels decoded ahead
    /// go that many rows a call; without them the whole picture goes at once. True once the driver holds it.
    bool prepareRows(Gpu& gpu, int rows);
    /// The driver memory that `unload` gives back: none for a picture that exists only in the driver, such as one
    /// that is drawn into.
    virtual size_t getReloadableBytes() const { return 0; }
    /// For the Gpu: frees the driver's copy of a reloadable picture, which the next `prepare` makes again.
    void unload(Gpu& gpu);
    /// Whether that Gpu holds the picture as it stands, so that drawing it reads nothing.
    bool isHeldBy(const Gpu& gpu) const;

    /// A kept picture stays with the driver, whatever the budget; each `keep` wants a `release`.
    void keep() { ++keeps_; }
    void release() { --keeps_; }
    bool isKept() const { return keeps_ > 0; }
    /// Reads and decodes the picture's file, for `takeDecoded`; none when it came from no file or the file no longer
    /// holds it. Any thread may call it.
    virtual std::optional<Image> decodeAhead() const { return std::nullopt; }
    /// Pixels from `decodeAhead`, which the next upload takes in place of reading the file.
    virtual void takeDecoded(Image /*pixels*/) {}  // NOLINT(performance-unnecessary-value-param): overrides keep it
    /// Lets go of pixels decoded ahead that no upload has begun to take: the next upload reads the file instead.
    virtual void dropDecoded() {}
    /// Reads the picture's file into memory, unless it is there already, and decodes from those bytes until as many
    /// `releaseFile`: the compressed picture waits in memory, and showing it reads nothing from disk. False when it
    /// came from no file or the file cannot be read.
    virtual bool holdFile() { return false; }
    virtual void releaseFile() {}

protected:
    Texture(PixelSize pixels, float pixelsPerPoint, std::string name = {});

    /// Writes the content to the driver's texture, which has no storage yet when `isNew`.
    virtual void upload(Gpu& gpu, unsigned handle, bool isNew) = 0;
    /// Writes the next rows of the content, as many as that at most; true once all are written.
    virtual bool uploadRows(Gpu& gpu, unsigned handle, bool isNew, int /*rows*/) {
        upload(gpu, handle, isNew);
        return true;
    }
    /// Asks for another `upload` before the next use.
    void invalidate() { stale_ = true; }

private:
    std::string name_;
    PixelSize pixels_;
    float pixelsPerPoint_;
    unsigned handle_ = 0;
    unsigned gpuId_ = 0;
    bool stale_ = true;
    int keeps_ = 0;
};

}  // namespace engine
