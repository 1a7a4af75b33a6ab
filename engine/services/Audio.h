#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One piece of background music and many effects, from files found through the search paths. The device opens on
/// first use; without a sound card everything works, silently. A file that cannot be played is logged once: "cannot
/// play" when it is missing, "cannot decode" when the decoder refuses it.
namespace engine::audio {

using EffectId = unsigned;
inline constexpr EffectId kNoEffect = ~0U;

/// Reads music ahead of its `playMusic`, which then streams it from memory; silently, as `preloadEffect`.
void preloadMusic(std::string_view file);
/// Starts from the beginning, in place of whatever plays.
void playMusic(std::string_view file, bool loop = true);
/// With `releaseData` the file is also dropped from memory.
void stopMusic(bool releaseData = false);
void pauseMusic();
void resumeMusic();
/// The file of the music that plays or is paused; empty when there is none.
const std::string& currentMusic();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);

/// kNoEffect when the file cannot be played.
EffectId playEffect(std::string_view file, bool loop = false);
/// Reads an effect ahead of its first `playEffect`, silently; one that cannot be played is logged when it is played.
void preloadEffect(std::string_view file);
/// The same for a screen that holds the effect while it runs: once as many `releaseEffect` calls as holds have come,
/// the decoded effect is let go unless it is playing, and a later `playEffect` reads it again.
void holdEffect(std::string_view file);
void releaseEffect(std::string_view file);
/// Harmless for an effect that has ended.
void stopEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);

/// Stops everything and closes the device; the next use opens it again.
void shutDown();

/// Told the file of each music or effect that is asked for, so that tests can listen without ears.
void setObserver(std::function<void(std::string_view file)> observer);

}  // namespace engine::audio
