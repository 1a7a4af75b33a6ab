#include "engine/scene/Preloader.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Gpu.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/values/PropertyList.h"

namespace engine {
namespace {

using Moment = std::chrono::steady_clock::time_point;

/// Pictures being read and decoded at once: each holds its pixels until it is handed on.
constexpr size_t kPicturesInFlight = 2;
/// The pixels of the largest picture that is decoded whole on a worker, in bytes.
constexpr size_t kLargestDecodedAhead = 8 << 20;
/// Of each frame of the transition, what reading ahead may take on the main thread.
constexpr double kSecondsAFrame = 0.006;
/// Pictures asked for while their screen runs that are decoded at once.
constexpr size_t kAskedInFlight = 2;
/// Of the pictures handed on while their screen runs, the pixels that go to the driver in one frame, all together.
constexpr int kPixelsAFrame = 1 << 20;

template <class T>
bool isReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Moment after(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

struct Preloader::Picture {
    std::string name;
    std::string path;
    PixelFormat format = PixelFormat::kAutomatic;
    RefPtr<Texture> texture;                   // Once made.
    std::future<Texture::File> read;           // For a texture not made yet.
    std::future<std::optional<Image>> pixels;  // For a made one that the driver lacks.
    bool waiting = false;                      // Made, and its file held if it could be, until it is handed on.
    bool fileHeld = false;
    bool inParts = false;  // Its decoded pixels are going to the driver a part each frame.
    bool done = false;

    bool isInFlight() const { return !done && (read.valid() || pixels.valid() || inParts); }
};

Preloader::Preloader(Handing handing) : handing_(handing) {}

Preloader::~Preloader() {
    clear();
}

void Preloader::addSheet(std::string_view file, PixelFormat format) {
    steps_.emplace_back([this, file = std::string(file), format] {
        const std::string image = SpriteFrameCache::getInstance()->holdSheet(file);
        if (files::find(file).empty()) return;
        sheets_.push_back(file);
        if (!image.empty()) addImage(image, format);
    });
}

void Preloader::addImage(std::string_view file, PixelFormat format) {
    std::string path = files::find(file);
    if (path.empty()) return;
    if (Texture* made = TextureCache::getInstance()->getTexture(file)) return addTexture(made);
    const auto same = [&path](const std::unique_ptr<Picture>& picture) { return picture->path == path; };
    if (std::any_of(pictures_.begin(), pictures_.end(), same)) return;
    auto& picture = pictures_.emplace_back(std::make_unique<Picture>());
    picture->name = file;
    picture->path = std::move(path);
    picture->format = format;
}

void Preloader::addTexture(Texture* texture) {
    if (!texture || texture->getName().empty()) return;
    const auto same = [texture](const std::unique_ptr<Picture>& picture) { return picture->texture == texture; };
    if (std::any_of(pictures_.begin(), pictures_.end(), same)) return;
    auto& picture = pictures_.emplace_back(std::make_unique<Picture>());
    picture->name = texture->getName();
    picture->texture = texture;
    // One that waits is kept only once it is handed on: until then the budget may let it go.
    if (handing_ == Handing::kWithTheTransition) hold(texture);
}

void Preloader::addSkeleton(std::string_view jsonFile, std::string_view atlasFile, float scale) {
    steps_.emplace_back([this, json = std::string(jsonFile), atlas = std::string(atlasFile), scale] {
        if (!files::exists(json) || !files::exists(atlas)) return;
        Skeleton::Hold held = Skeleton::hold(json, atlas, scale);
        if (!held.data) return;
        skeletons_.push_back(std::move(held.data));
        for (const std::string& page : held.pages) addImage(page);
    });
}

void Preloader::addSound(std::string_view file) {
    steps_.emplace_back([this, file = std::string(file)] {
        audio::holdEffect(file);
        sounds_.push_back(file);
    });
}

void Preloader::addPropertyList(std::string_view file) {
    if (plist::hold(file)) propertyLists_.emplace_back(file);
}

void Preloader::addMusic(std::string_view file) {
    steps_.emplace_back([file = std::string(file)] { audio::preloadMusic(file); });
}

void Preloader::addStep(std::function<void()> read) {
    steps_.push_back(std::move(read));
}

void Preloader::start() {
    if (ticking_ || isDone()) return;
    ticking_ = true;
    Scheduler::getInstance()->schedule(
        this, "preload", [this](float dt) { tick(dt); }, Timing{});
}

void Preloader::deliver() {
    if (!waitsToBeAsked()) return;
    delivered_ = true;
    start();
}

void Preloader::tick(float dt) {
    const Director* director = Director::getInstance();
    const bool inTransition = director->isInTransition() && !director->endsTransitionWithin(dt);
    if (inTransition || (handing_ == Handing::kWhenAsked && delivered_)) {
        advance(kSecondsAFrame);
    } else {
        finish();
    }
    if (isDone() && ticking_) {
        ticking_ = false;
        Scheduler::getInstance()->unschedule(this, "preload");
    }
}

bool Preloader::advance(double seconds) {
    const Moment deadline = after(seconds);
    const auto inTime = [&deadline] { return std::chrono::steady_clock::now() < deadline; };
    pixelsHanded_ = 0;
    bool moved = true;
    while (moved && inTime()) {
        moved = false;
        startDecoding();
        for (const std::unique_ptr<Picture>& picture : pictures_) {
            if (picture->done) continue;
            // A part of a picture still counts against the frame, even though the picture is not done yet.
            if (!inTime() || pixelsHanded_ >= kPixelsAFrame) return isDone();
            if (!handOn(*picture, false)) continue;
            moved = true;
        }
        if (!steps_.empty()) {
            const std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            step();
            moved = true;
        }
    }
    return isDone();
}

void Preloader::finish() {
    while (!steps_.empty()) {
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
    // By index: handing one on may not add another, but the steps above may have.
    for (size_t i = 0; i < pictures_.size(); ++i) {
        startDecoding();
        handOn(*pictures_[i], true);
    }
}

bool Preloader::isDone() const {
    const bool waits = waitsToBeAsked();
    return steps_.empty() && std::all_of(pictures_.begin(), pictures_.end(),
                                         [waits](const auto& p) { return p->done || (waits && p->waiting); });
}

void Preloader::clear() {
    if (ticking_) Scheduler::getInstance()->unschedule(this, "preload");
    ticking_ = false;
    delivered_ = false;
    steps_.clear();
    // A future of std::async waits for its work as it goes; a decode under way still wants the bytes held.
    for (const std::unique_ptr<Picture>& picture : pictures_) {
        picture->pixels = {};
        if (std::exchange(picture->fileHeld, false)) picture->texture->releaseFile();
    }
    pictures_.clear();
    for (Texture* texture : kept_) texture->release();
    kept_.clear();
    for (const std::string& sheet : sheets_) SpriteFrameCache::getInstance()->releaseSheet(sheet);
    sheets_.clear();
    skeletons_.clear();
    for (const std::string& sound : sounds_) audio::releaseEffect(sound);
    sounds_.clear();
    for (const std::string& file : propertyLists_) plist::release(file);
    propertyLists_.clear();
}

// Pictures that are not made yet are read on workers, and decoded there unless they are large or wait to be asked for.
// Without a window they are only measured: nothing would take their pixels. Once asked for, waiting pictures are all
// decoded on workers, whatever their size, few at a time, so that the screen neither stalls nor holds many.
void Preloader::startDecoding() {
    size_t inFlight = std::count_if(pictures_.begin(), pictures_.end(), [](const auto& p) { return p->isInFlight(); });
    const Gpu* gpu = Gpu::getCurrent();
    const bool waits = waitsToBeAsked();
    const bool asked = handing_ == Handing::kWhenAsked && delivered_;
    for (const std::unique_ptr<Picture>& picture : pictures_) {
        if (inFlight >= (asked ? kAskedInFlight : kPicturesInFlight)) return;
        if (picture->done || picture->isInFlight()) continue;
        if (!picture->texture) {
            picture->read = std::async(std::launch::async | std::launch::deferred, Texture::readFile, picture->path,
                                       gpu != nullptr && !waits, kLargestDecodedAhead, waits);
        } else if (!waits && gpu && !picture->texture->isHeldBy(*gpu) && (asked || decodesAhead(*picture->texture))) {
            picture->pixels = std::async(std::launch::async | std::launch::deferred,
                                         [texture = picture->texture.get()] { return texture->decodeAhead(); });
        } else {
            continue;
        }
        ++inFlight;
    }
}

bool Preloader::decodesAhead(const Texture& texture) {
    const PixelSize size = texture.getPixelSize();
    return static_cast<size_t>(size.width) * size.height * sizeof(Color) <= kLargestDecodedAhead;
}

bool Preloader::handOn(Picture& picture, bool wait) {
    if (picture.done) return false;
    const bool waits = waitsToBeAsked();
    if (!picture.texture) {
        if (!picture.read.valid()) {
            if (!wait) return false;
            picture.read = std::async(std::launch::deferred, Texture::readFile, picture.path,
                                      Gpu::getCurrent() != nullptr && !waits, kLargestDecodedAhead, waits);
        }
        if (!wait && !isReady(picture.read)) return false;
        Texture::File read = picture.read.get();
        const bool decoded = read.pixels.has_value();
        Texture* texture = TextureCache::getInstance()->addImage(picture.name, picture.format, std::move(read));
        if (!texture) {
            picture.done = true;
            return true;
        }
        picture.texture = texture;
        if (handing_ == Handing::kWithTheTransition) hold(texture);
        // A new texture takes the pixels that were decoded with the read.
        if (Gpu* gpu = Gpu::getCurrent(); gpu && decoded) gpu->upload(*texture);
    }

    // One that waits may be in the driver now, for an earlier screen, and gone when it is wanted; but one that another
    // holder keeps there, such as a sheet that the screen shows from the start, needs no bytes of its own.
    Gpu* gpu = Gpu::getCurrent();
    if (waits) {
        if (picture.texture->isKept()) {
            settle(picture);
            return true;
        }
        if (picture.waiting) return false;
        holdFileOf(picture);
        return true;
    }
    if (!gpu || picture.texture->isHeldBy(*gpu)) {
        settle(picture);
        return true;
    }
    // A large picture is decoded band by band as it is handed on, so that it is never held whole beside the driver's
    // copy; one that was asked for later is decoded on a worker all the same, as the screen is running by then.
    if (!picture.inParts && (decodesAhead(*picture.texture) || handing_ == Handing::kWhenAsked)) {
        if (!picture.pixels.valid()) {
            if (!wait) return false;
            picture.pixels =
                std::async(std::launch::deferred, [texture = picture.texture.get()] { return texture->decodeAhead(); });
        }
        if (!wait && !isReady(picture.pixels)) return false;
        if (std::optional<Image> pixels = picture.pixels.get()) picture.texture->takeDecoded(std::move(*pixels));
    }
    // While the screen runs, a large picture goes over several frames.
    if (handing_ == Handing::kWhenAsked && !wait) {
        const int width = std::max(1, picture.texture->getPixelSize().width);
        const int rows = std::max(1, (kPixelsAFrame - pixelsHanded_) / width);
        pixelsHanded_ += rows * width;
        picture.inParts = !gpu->uploadRows(*picture.texture, rows);
        if (picture.inParts) return false;
    } else {
        gpu->upload(*picture.texture);
    }
    settle(picture);
    return true;
}

void Preloader::holdFileOf(Picture& picture) {
    picture.waiting = true;
    picture.fileHeld = picture.texture->holdFile();
}

// Kept with the driver from now on, nothing reads the file while the picture is held, so its bytes can go.
void Preloader::settle(Picture& picture) {
    picture.pixels = {};
    picture.inParts = false;
    picture.done = true;
    if (handing_ == Handing::kWhenAsked) hold(picture.texture);
    if (std::exchange(picture.fileHeld, false)) picture.texture->releaseFile();
}

void Preloader::hold(Texture* texture) {
    texture->keep();
    kept_.emplace_back(texture);
}

}  // namespace engine
