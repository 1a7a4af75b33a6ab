/*
 * Plays one piece of music and up to 32 effects at once through SDL_mixer, with a single Mixer
 * that owns the device and the loaded sounds. Calls that play, preload, hold, set a volume or ask
 * for the current music create it when needed; those that stop, pause, resume or release do
 * nothing without it. Names are resolved to full paths, which key the stores of decoded effects,
 * holds and music read ahead. Shutting down destroys the Mixer with all of that, and the next use
 * starts afresh.
 */
#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/services/Files.h"

namespace engine::audio {

namespace {

constexpr std::string_view kLogTag = "audio";
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
// SDL_mixer gives -1 a different meaning in each argument: all channels, the first free one, or an
// endless loop.
constexpr int kEveryChannel = -1;
constexpr int kFreeChannel = -1;
constexpr int kForever = -1;

int toMixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64. The clamp matters below zero too, where SDL_mixer
    // would only report the volume and not set it.
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

/// Without a card, ALSA gives up only after a tenth of a second spent stopping its device watcher.
bool alsaHasCard() {
    // Where ALSA is absent the file cannot be opened, getline fails, and the answer is also that
    // there is no card.
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

bool openDevice() {
    // Only the sound servers are worth a try then. A driver named in the environment still comes first.
    if (!alsaHasCard()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
    // Undoes the initialisation above, so that another attempt chooses its driver anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The open device and the sounds loaded for it.
class Mixer {
public:
    Mixer() {
        if (!openDevice()) {
            // This driver plays to nobody, so that the rest of the class needs no second way of working.
            log::info(kLogTag, "no sound device: {}", SDL_GetError());
            // Only the override priority beats a driver named in the environment, which an
            // ordinary hint would leave in force.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            openDevice();
        }
        Mix_AllocateChannels(kEffectChannels);
        playing_.fill(kNoEffect);
    }

    ~Mixer() {
        // Members are destroyed after this body, when the device would already be closed, so the
        // music and effects are freed by hand before Mix_CloseAudio.
        Mix_HaltChannel(kEveryChannel);
        stopMusic(true);
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(std::string_view file, bool loop) {
        const std::string path = files::find(file);
        // Asking for the same path again keeps the loaded music and merely restarts it; another
        // path releases it, which makes the load below happen.
        stopMusic(path != musicPath_);
        if (!music_ && !path.empty()) {
            if (auto read = preloadedMusic_.extract(path)) {
                // The music reads from these bytes while it plays and does not copy them, so they
                // move into a member. The earlier music is already released here, so nothing still
                // reads the old contents. Extracting them also means that one preload serves one
                // load.
                musicBytes_ = std::move(read.mapped());
                music_.reset(
                    Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1));
            } else {
                files::noteAssetRead(files::AssetKind::kSound, path);
                music_.reset(Mix_LoadMUS(path.c_str()));
            }
        }
        musicPath_ = path;
        if (music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0) {
            musicFile_ = file;
        } else {
            complainOnce(file);
        }
    }

    void preloadMusic(std::string_view file) {
        std::string path = files::find(file);
        // Nothing is read for a missing file, for the music already loaded, or for one already
        // read ahead.
        if (path.empty() || (music_ && path == musicPath_) || preloadedMusic_.contains(path)) return;
        files::noteAssetRead(files::AssetKind::kSound, path);
        if (std::optional<std::string> bytes = files::read(path))
            preloadedMusic_.emplace(std::move(path), std::move(*bytes));
    }

    void stopMusic(bool releaseData) {
        Mix_HaltMusic();
        musicFile_.clear();
        if (releaseData) music_.reset();
    }

    const std::string& currentMusic() {
        // Music that ended by itself is noticed only here. Paused music still counts as playing to
        // SDL_mixer, so its name stays.
        if (!Mix_PlayingMusic()) musicFile_.clear();
        return musicFile_;
    }

    EffectId playEffect(std::string_view file, bool loop) {
        Mix_Chunk* sound = loadEffect(files::find(file));
        if (!sound) {
            complainOnce(file);
            return kNoEffect;
        }
        // With every channel busy, the newest sound matters more than the oldest.
        const int channel = Mix_GroupAvailable(kEveryChannel) >= 0 ? kFreeChannel : Mix_GroupOldest(kEveryChannel);
        // SDL_mixer counts repeats for effects but plays for music, so once is 0 here and 1 in
        // playMusic.
        const int used = Mix_PlayChannel(channel, sound, loop ? kForever : 0);
        // Every start gets a new id that overwrites the channel's last one. If effect 5 loses its
        // channel to effect 37, stopEffect(5) finds no match and leaves the newer sound alone.
        return used < 0 ? kNoEffect : playing_.at(static_cast<size_t>(used)) = ++lastId_;
    }

    void stopEffect(EffectId id) {
        const auto channel = std::find(playing_.begin(), playing_.end(), id);
        // Channels that have not been used yet hold kNoEffect, so that id is refused instead of
        // matching one of them.
        if (id != kNoEffect && channel != playing_.end()) Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
    }

    void preloadEffect(std::string_view file) { loadEffect(files::find(file)); }

    void holdEffect(std::string_view file) {
        std::string path = files::find(file);
        if (path.empty()) return;
        loadEffect(path);
        ++holds_[std::move(path)];
    }

    void releaseEffect(std::string_view file) {
        const auto held = holds_.find(files::find(file));
        // After two holds the first release only lowers the count to 1. A release without a hold
        // does nothing, even if the effect was loaded by playing or preloading it.
        if (held == holds_.end() || --held->second > 0) return;
        // The lookup must come before the erase, which destroys the key that held refers to.
        const auto effect = effects_.find(held->first);
        holds_.erase(held);
        // Freeing a chunk would cut off the channels that play it, so a sounding effect stays
        // loaded.
        if (effect != effects_.end() && !isPlaying(effect->second.get())) effects_.erase(effect);
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* loadEffect(const std::string& path) {
        if (path.empty()) return nullptr;
        auto found = effects_.find(path);
        if (found == effects_.end()) {
            files::noteAssetRead(files::AssetKind::kSound, path);
            // A failed load is stored as null, so later calls do not read the file again unless a
            // release has removed the entry.
            found = effects_.try_emplace(path, Mix_LoadWAV(path.c_str()), Mix_FreeChunk).first;
        }
        return found->second.get();
    }

    static bool isPlaying(const Mix_Chunk* sound) {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // Mix_GetChunk can still return the chunk of a channel that has finished, so
            // Mix_Playing has to be asked as well.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound) return true;
        }
        return false;
    }

    // A file that is there but that the decoder refuses is told apart from one that is missing.
    void complainOnce(std::string_view file) {
        if (!unplayable_.emplace(file).second) return;
        if (files::find(file).empty()) {
            log::warning(kLogTag, "cannot play {}", file);
            return;
        }
        int frequency = 0;
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        log::warning(kLogTag, "cannot decode {} ({}; the device takes {} Hz, format {:#x}, {} channels)", file,
                     Mix_GetError(), frequency, format, channels);
    }

    std::map<std::string, std::string> preloadedMusic_;  // By full path.
    // Declared before music_ so that it is destroyed after it, as the music may still point into
    // these bytes.
    std::string musicBytes_;                             // What the music streams from, when it was read ahead.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::string musicPath_;
    std::string musicFile_;
    std::map<std::string, Effect> effects_;
    std::map<std::string, int> holds_;                 // Of effects by full path, by the screens that hold them.
    std::array<EffectId, kEffectChannels> playing_{};  // The effect last started on each channel.
    EffectId lastId_ = 0;
    std::set<std::string> unplayable_;
};

// Closed only by shutDown: while the process exits, SDL may already be gone.
Mixer* openMixer = nullptr;
// Kept outside the Mixer, so it survives shutDown.
std::function<void(std::string_view)> currentObserver;

Mixer& mixer() {
    if (!openMixer) openMixer = new Mixer;
    return *openMixer;
}

}  // namespace

void playMusic(std::string_view file, bool loop) {
    // Runs before the file is looked up, so the observer also hears of files that cannot be
    // played.
    if (currentObserver) currentObserver(file);
    mixer().playMusic(file, loop);
}

void preloadMusic(std::string_view file) {
    mixer().preloadMusic(file);
}

void stopMusic(bool releaseData) {
    if (openMixer) openMixer->stopMusic(releaseData);
}

void pauseMusic() {
    if (openMixer) Mix_PauseMusic();
}

void resumeMusic() {
    if (openMixer) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return mixer().currentMusic();
}

void setMusicVolume(float volume) {
    mixer();
    Mix_VolumeMusic(toMixerVolume(volume));
}

EffectId playEffect(std::string_view file, bool loop) {
    if (currentObserver) currentObserver(file);
    return mixer().playEffect(file, loop);
}

void preloadEffect(std::string_view file) {
    mixer().preloadEffect(file);
}

void holdEffect(std::string_view file) {
    mixer().holdEffect(file);
}

void releaseEffect(std::string_view file) {
    if (openMixer) openMixer->releaseEffect(file);
}

void stopEffect(EffectId id) {
    if (openMixer) openMixer->stopEffect(id);
}

void stopAllEffects() {
    if (openMixer) Mix_HaltChannel(kEveryChannel);
}

void pauseAllEffects() {
    if (openMixer) Mix_Pause(kEveryChannel);
}

void resumeAllEffects() {
    if (openMixer) Mix_Resume(kEveryChannel);
}

void setEffectsVolume(float volume) {
    // The volume is set on channels, which exist only once the Mixer has allocated them.
    mixer();
    Mix_Volume(kEveryChannel, toMixerVolume(volume));
}

void shutDown() {
    // The pointer is cleared before the Mixer is destroyed, so the next use makes a new one.
    delete std::exchange(openMixer, nullptr);
}

void setObserver(std::function<void(std::string_view)> observer) {
    currentObserver = std::move(observer);
}

}  // namespace engine::audio
