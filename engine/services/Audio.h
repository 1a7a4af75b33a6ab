#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One piece of background music and many effects, from files found through the search paths. The device opens on
/// first use; without a sound card everything works, silently. A file that cannot be played is logged once.
namespace engine::audio {

using EffectId = unsigned;
inline constexpr EffectId kNoEffect = ~0U;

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
