#pragma once

#include <cstddef>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

/// Rasterises what a Renderer has recorded, with OpenGL ES 2. It must be made, used and destroyed while one GL context
/// is current; the Window sees to that. Every GL call of the engine is here.
class Gpu {
public:
    /// Pixels of a surface, from its bottom left.
    struct Viewport {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// How much driver memory the pictures made from files may hold before those that only earlier screens drew are
    /// let go. A battle keeps about 52 MB of its own, so beside it the earlier screens' pictures, such as the map's,
    /// are let go as it slides in instead of staying on with it; a screen that holds less leaves them more room.
    static constexpr size_t kDefaultReloadableBudget = 56 << 20;
    /// How much they may hold before those that the running screen drew, but not for a while, are let go too. Reading
    /// one again stalls a frame, so a screen keeps all that it shows within this.
    static constexpr size_t kDefaultScreenCeiling = 128 << 20;

    /// Null while no window is open.
    static Gpu* getCurrent();

    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Differs for each Gpu of the process, so a texture can tell that its handle died with an earlier window.
    unsigned getId() const { return id_; }

    /// Blacks out the window and draws a frame into a part of it.
    void drawFrame(const Renderer& frame, Viewport viewport);
    /// Waits until the driver has finished what it was given, as showing a frame does.
    void finish();
    int getDrawCalls() const { return drawCalls_; }
    void setReloadableBudget(size_t bytes) { reloadableBudget_ = bytes; }
    void setScreenCeiling(size_t bytes) { screenCeiling_ = bytes; }
    Image readPixels(Viewport viewport);

    /// Hands a picture to the driver ahead of the frame that draws it, as that frame would.
    void upload(Texture& texture);
    /// The same a part at a time, that many rows at most (see Texture::prepareRows); true once it is all there.
    bool uploadRows(Texture& texture, int rows);

    unsigned createTexture();
    /// Frees the driver's copy of the owner's pixels.
    void deleteTexture(unsigned texture, Texture* owner);
    /// Gives a texture storage, and premultiplied pixels unless they are null.
    void setPixels(unsigned texture, PixelSize size, const Color* pixels);
    /// How pixels in half the memory are packed, red in the top bits: four bits a channel, or five a colour and one of
    /// alpha.
    enum class Packing { kRgba4444, kRgb5A1 };
    void setPixels16(unsigned texture, PixelSize size, const uint16_t* pixels, Packing packing);
    /// White at the given coverage, premultiplied, in a quarter of the memory of RGBA pixels. Without coverage, the
    /// storage only, for `setCoverageRows` to fill.
    void setCoverage(unsigned texture, PixelSize size, const uint8_t* coverage);
    /// Rows of such a texture, from `firstRow` on, with the coverage of those rows only.
    void setCoverageRows(unsigned texture, int width, int firstRow, int rowCount, const uint8_t* coverage);
    /// Premultiplied pixels for the rows of a texture with storage that begin at `firstRow`, as many as the band has.
    void setRows(unsigned texture, int firstRow, const Image& band);
    void setRows(unsigned texture, int firstRow, PixelSize band, const Color* pixels);
    void setRows16(unsigned texture, int firstRow, PixelSize band, const uint16_t* pixels, Packing packing);
    void clearTexture(unsigned texture, Color premultiplied);
    void drawIntoTexture(unsigned texture, PixelSize size, const Renderer& frame);

private:
    struct Program {
        unsigned handle = 0;
        int projection = -1;
    };
    /// A window's rows are numbered from the bottom, and a texture's from the top.
    enum class RowOrder { kBottomUp, kTopDown };

    /// When the frame's pictures would take the reloadable ones past the budget, lets go of those that were last drawn
    /// before the director's screen began; past the ceiling, also of those that have not been drawn for a while. The
    /// longest unused go first; kept pictures stay.
    void makeRoomFor(const Renderer& frame);
    /// The same for pictures of that many bytes that the driver does not hold yet.
    void makeRoom(size_t arrivingBytes);
    void prepareTextures(const Renderer& frame);
    void bindTarget(unsigned texture);
    void drawBatches(const Renderer& frame, Viewport viewport, RowOrder order);
    void bindTexture(const Material& material);
    void drawQuads(size_t first, size_t count);
    const Program& programFor(const Shader* shader);

    unsigned id_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned framebuffer_ = 0;
    unsigned white_ = 0;
    std::unordered_map<const Shader*, Program> programs_;
    size_t reloadableBudget_ = kDefaultReloadableBudget;
    size_t screenCeiling_ = kDefaultScreenCeiling;
    std::unordered_map<Texture*, double> lastDrawn_;  // Reloadable pictures that the driver holds.
    int drawCalls_ = 0;
};

}  // namespace engine
