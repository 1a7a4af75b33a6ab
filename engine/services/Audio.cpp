#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/Files.h"
#include "engine/services/MainThread.h"

namespace engine::audio {

namespace {

constexpr std::string_view kLogTag = "audio";
/// The version of the library's interface that the headers describe.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kFreeChannel = -1;
constexpr int kForever = -1;

int toMixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// SDL_mixer, with the decoders of every format that it brings, takes a while to load, and the game's first sound is
/// its music, which may as well begin a few frames late: the first music has the library loaded on a thread of its
/// own and plays once it is there. Whatever else needs the device meanwhile waits for the library.
struct Library {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_LoadWAV) loadEffect;
    decltype(&Mix_FreeChunk) freeEffect;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_GroupOldest) groupOldest;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Volume) volume;
};

/// The library stays loaded for the life of the process.
std::atomic<const Library*> loadedLibrary = nullptr;

/// Null, with a log line, when the library cannot be loaded. Any thread may call it.
const Library* loadLibrary() {
    void* handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        log::error(kLogTag, "no sound: {}", dlerror());
        return nullptr;
    }
    auto library = std::make_unique<Library>();
    bool complete = true;
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function;
    };
    bind(library->openAudio, "Mix_OpenAudio");
    bind(library->closeAudio, "Mix_CloseAudio");
    bind(library->quit, "Mix_Quit");
    bind(library->allocateChannels, "Mix_AllocateChannels");
    bind(library->haltChannel, "Mix_HaltChannel");
    bind(library->haltMusic, "Mix_HaltMusic");
    bind(library->loadMusic, "Mix_LoadMUS");
    bind(library->freeMusic, "Mix_FreeMusic");
    bind(library->playMusic, "Mix_PlayMusic");
    bind(library->playingMusic, "Mix_PlayingMusic");
    bind(library->pauseMusic, "Mix_PauseMusic");
    bind(library->resumeMusic, "Mix_ResumeMusic");
    bind(library->volumeMusic, "Mix_VolumeMusic");
    bind(library->loadEffect, "Mix_LoadWAV");
    bind(library->freeEffect, "Mix_FreeChunk");
    bind(library->groupAvailable, "Mix_GroupAvailable");
    bind(library->groupOldest, "Mix_GroupOldest");
    bind(library->playChannel, "Mix_PlayChannel");
    bind(library->pause, "Mix_Pause");
    bind(library->resume, "Mix_Resume");
    bind(library->volume, "Mix_Volume");
    if (!complete) {
        log::error(kLogTag, "no sound: {} is not the one that the game was built for", kMixerLibrary);
        return nullptr;
    }
    loadedLibrary = library.release();
    return loadedLibrary;
}

/// Without a card, ALSA gives up only after a tenth of a second spent stopping its device watcher.
bool alsaHasCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool openDevice(const Library& mix) {
    // Only the sound servers are worth a try then. A driver named in the environment still comes first.
    if (!alsaHasCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The open device and the sounds loaded for it.
class Mixer {
public:
    explicit Mixer(const Library& mix) : mix_(mix) {
        if (!openDevice(mix_)) {
            // This driver plays to nobody, so that the rest of the class needs no second way of working.
            log::info(kLogTag, "no sound device: {}", SDL_GetError());
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            openDevice(mix_);
        }
        mix_.allocateChannels(kEffectChannels);
        playing_.fill(kNoEffect);
    }

    ~Mixer() {
        mix_.haltChannel(kEveryChannel);
        stopMusic(true);
        effects_.clear();
        mix_.closeAudio();
        mix_.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Library& library() const { return mix_; }

    void playMusic(std::string_view file, bool loop) {
        const std::string path = files::find(file);
        stopMusic(path != musicPath_);
        if (!music_ && !path.empty()) music_ = {mix_.loadMusic(path.c_str()), mix_.freeMusic};
        musicPath_ = path;
        if (music_ && mix_.playMusic(music_.get(), loop ? kForever : 1) == 0) {
            musicFile_ = file;
        } else {
            complainOnce(file);
        }
    }

    void stopMusic(bool releaseData) {
        mix_.haltMusic();
        musicFile_.clear();
        if (releaseData) music_.reset();
    }

    const std::string& currentMusic() {
        if (!mix_.playingMusic()) musicFile_.clear();
        return musicFile_;
    }

    EffectId playEffect(std::string_view file, bool loop) {
        Mix_Chunk* sound = loadEffect(files::find(file));
        if (!sound) {
            complainOnce(file);
            return kNoEffect;
        }
        // With every channel busy, the newest sound matters more than the oldest.
        const int channel = mix_.groupAvailable(kEveryChannel) >= 0 ? kFreeChannel : mix_.groupOldest(kEveryChannel);
        const int used = mix_.playChannel(channel, sound, loop ? kForever : 0);
        return used < 0 ? kNoEffect : playing_.at(static_cast<size_t>(used)) = ++lastId_;
    }

    void stopEffect(EffectId id) {
        const auto channel = std::find(playing_.begin(), playing_.end(), id);
        if (id != kNoEffect && channel != playing_.end())
            mix_.haltChannel(static_cast<int>(channel - playing_.begin()));
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* loadEffect(const std::string& path) {
        if (path.empty()) return nullptr;
        auto found = effects_.find(path);
        if (found == effects_.end()) {
            found = effects_.try_emplace(path, mix_.loadEffect(path.c_str()), mix_.freeEffect).first;
        }
        return found->second.get();
    }

    void complainOnce(std::string_view file) {
        if (unplayable_.emplace(file).second) log::warning(kLogTag, "cannot play {}", file);
    }

    const Library& mix_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, nullptr};
    std::string musicPath_;
    std::string musicFile_;
    std::map<std::string, Effect> effects_;
    std::array<EffectId, kEffectChannels> playing_{};  // The effect last started on each channel.
    EffectId lastId_ = 0;
    std::set<std::string> unplayable_;
};

/// What was asked of the music before the mixer was there.
struct PendingMusic {
    std::string file;
    bool loop = true;
    bool paused = false;
};

/// Waits for the loading, should the process end while it runs.
struct LoadingThread {
    ~LoadingThread() {
        if (thread.joinable()) thread.join();
    }
    std::thread thread;
};

// All on the main thread but the loading. Closed only by shutDown: while the process exits, SDL may already be gone.
LoadingThread loader;
std::shared_future<const Library*> loading;
Mixer* openMixer = nullptr;
std::optional<PendingMusic> pendingMusic;
std::optional<float> pendingMusicVolume;
std::function<void(std::string_view)> currentObserver;
const std::string kNoMusic;

Mixer* mixer();

void startLoading() {
    if (loading.valid()) return;
    std::promise<const Library*> done;
    loading = done.get_future().share();
    loader.thread = std::thread([done = std::move(done)]() mutable {
        done.set_value(loadLibrary());
        // The music that was asked for meanwhile starts.
        main_thread::post([] {
            if (!openMixer && pendingMusic) mixer();
        });
    });
}

/// Whether `mixer` would have to wait for the library.
bool stillLoading() {
    startLoading();
    return loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

/// Null when there is no library to play with.
Mixer* mixer() {
    if (openMixer) return openMixer;
    startLoading();
    const Library* library = loading.get();
    if (!library) return nullptr;
    openMixer = new Mixer(*library);
    if (pendingMusicVolume) library->volumeMusic(toMixerVolume(*std::exchange(pendingMusicVolume, std::nullopt)));
    if (const std::optional<PendingMusic> music = std::exchange(pendingMusic, std::nullopt)) {
        openMixer->playMusic(music->file, music->loop);
        if (music->paused) library->pauseMusic();
    }
    return openMixer;
}

}  // namespace

void playMusic(std::string_view file, bool loop) {
    if (currentObserver) currentObserver(file);
    if (!openMixer && stillLoading()) {
        pendingMusic = PendingMusic{std::string(file), loop};
    } else if (Mixer* open = mixer()) {
        open->playMusic(file, loop);
    }
}

void stopMusic(bool releaseData) {
    pendingMusic.reset();
    if (openMixer) openMixer->stopMusic(releaseData);
}

void pauseMusic() {
    if (pendingMusic) pendingMusic->paused = true;
    if (openMixer) openMixer->library().pauseMusic();
}

void resumeMusic() {
    if (pendingMusic) pendingMusic->paused = false;
    if (openMixer) openMixer->library().resumeMusic();
}

const std::string& currentMusic() {
    if (pendingMusic) return pendingMusic->file;
    Mixer* open = mixer();
    return open ? open->currentMusic() : kNoMusic;
}

void setMusicVolume(float volume) {
    if (!openMixer && stillLoading()) {
        pendingMusicVolume = volume;
    } else if (Mixer* open = mixer()) {
        open->library().volumeMusic(toMixerVolume(volume));
    }
}

EffectId playEffect(std::string_view file, bool loop) {
    if (currentObserver) currentObserver(file);
    Mixer* open = mixer();
    return open ? open->playEffect(file, loop) : kNoEffect;
}

void stopEffect(EffectId id) {
    if (openMixer) openMixer->stopEffect(id);
}

void stopAllEffects() {
    if (openMixer) openMixer->library().haltChannel(kEveryChannel);
}

void pauseAllEffects() {
    if (openMixer) openMixer->library().pause(kEveryChannel);
}

void resumeAllEffects() {
    if (openMixer) openMixer->library().resume(kEveryChannel);
}

void setEffectsVolume(float volume) {
    if (Mixer* open = mixer()) open->library().volume(kEveryChannel, toMixerVolume(volume));
}

void shutDown() {
    if (loader.thread.joinable()) loader.thread.join();
    pendingMusic.reset();
    pendingMusicVolume.reset();
    delete std::exchange(openMixer, nullptr);
}

void setObserver(std::function<void(std::string_view)> observer) {
    currentObserver = std::move(observer);
}

}  // namespace engine::audio
