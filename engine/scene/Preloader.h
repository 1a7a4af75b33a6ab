#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// What a screen can draw and play, read while the transition into it runs and kept while the preloader holds it:
/// sheets' property lists and images, pictures, skeletons' files, sound effects, music and the layouts it builds.
/// Images are read on worker threads, and decoded there too unless they are large, and handed to the graphics driver
/// between frames, a little each frame; whatever is left when the transition ends is done in its last frame, so that
/// the screen itself never waits for a file. Holding changes nothing of what is shown: no sheet is added, no sprite
/// made and nothing played.
///
/// Pictures that a screen shows only once something has happened, such as the outcome of a player's first move, can
/// wait out of the driver: a preloader made `kWhenAsked` reads their files into memory during the transition, still
/// compressed, and hands them on only after `deliver`, decoded on workers from those bytes, few pictures at a time and
/// a part each frame; each is kept with the driver from then on, and its bytes let go. Until then the budget may let
/// go of one that an earlier screen left with the driver, and drawing one decodes it from the bytes held, not from the
/// file.
class Preloader {
public:
    enum class Handing { kWithTheTransition, kWhenAsked };

    explicit Preloader(Handing handing = Handing::kWithTheTransition);
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    /// A missing file is left out quietly: whoever asks for it later says so.
    void addSheet(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    void addImage(std::string_view file, PixelFormat format = PixelFormat::kAutomatic);
    /// A texture that is made already, such as one that a sprite of the screen shows; one that came from no file is
    /// left out.
    void addTexture(Texture* texture);
    void addSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale);
    void addSound(std::string_view file);
    /// A property list, such as a layout that the screen builds later, is small: it is read and held at once.
    void addPropertyList(std::string_view file);
    void addMusic(std::string_view file);
    /// Other reading that the screen would otherwise do as it runs, such as compiling its scripts or reading its
    /// tables, in order with the reads above.
    void addStep(std::function<void()> read);

    /// Reads ahead from the next frame on, until the running transition ends, and at once without one.
    void start();
    /// Main thread, between frames: reads and hands on what is ready for about that long. True once all is done.
    bool advance(double seconds);
    /// Everything that is left, now.
    void finish();
    bool isDone() const;
    /// For a preloader that hands on when asked: from the next frame on. Harmless once asked.
    void deliver();
    /// Lets go of everything held; what is under way is waited for first.
    void clear();

private:
    struct Picture;

    void tick(float dt);
    void startDecoding();
    bool handOn(Picture& picture, bool wait);
    static bool decodesAhead(const Texture& texture);
    void hold(Texture* texture);
    bool waitsToBeAsked() const { return handing_ == Handing::kWhenAsked && !delivered_; }
    void holdFileOf(Picture& picture);
    void settle(Picture& picture);

    std::deque<std::function<void()>> steps_;  // Reads on the main thread, in order.
    std::vector<std::unique_ptr<Picture>> pictures_;
    std::vector<RefPtr<Texture>> kept_;
    std::vector<std::string> sheets_;
    std::vector<std::shared_ptr<const void>> skeletons_;
    std::vector<std::string> sounds_;
    std::vector<std::string> propertyLists_;
    Handing handing_;
    int pixelsHanded_ = 0;  // In the running frame, of pictures handed on while their screen runs.
    bool delivered_ = false;
    bool ticking_ = false;
};

}  // namespace engine
