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
/// sheets' property lists and images, pictures, skeletons' files, sound effects and music. Images are read on worker
/// threads, and decoded there too unless they are large, and handed to the graphics driver between frames, a little
/// each frame; whatever is left when the transition ends is done in its last frame, so that the screen itself never
/// waits for a file. Holding changes nothing of what is shown: no sheet is added, no sprite made and nothing played.
class Preloader {
public:
    Preloader();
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
    void addMusic(std::string_view file);

    /// Reads ahead from the next frame on, until the running transition ends, and at once without one.
    void start();
    /// Main thread, between frames: reads and hands on what is ready for about that long. True once all is done.
    bool advance(double seconds);
    /// Everything that is left, now.
    void finish();
    bool isDone() const;
    /// Lets go of everything held; what is under way is waited for first.
    void clear();

private:
    struct Picture;

    void tick(float dt);
    void startDecoding();
    bool handOn(Picture& picture, bool wait);
    static bool decodesAhead(const Texture& texture);
    void hold(Texture* texture);

    std::deque<std::function<void()>> steps_;  // Reads on the main thread, in order.
    std::vector<std::unique_ptr<Picture>> pictures_;
    std::vector<RefPtr<Texture>> kept_;
    std::vector<std::string> sheets_;
    std::vector<std::shared_ptr<const void>> skeletons_;
    bool ticking_ = false;
};

}  // namespace engine
