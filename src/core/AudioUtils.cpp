/*
 * Turns game events into file names and passes them to the engine's audio, checking the two
 * switches on the way. Music goes through `playMusic`, and effects end in `playEffect`, most
 * battle sounds passing `playOncePerFrame` first. The switches, the boss flag and the set of
 * started sounds are shared by the whole program, so `readUserConfigs` must run before the
 * player's stored choice counts.
 */
#include "core/AudioUtils.h"

#include <set>

#include "core/Format.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"

namespace audio = engine::audio;
namespace settings = engine::settings;

namespace {

constexpr char kMusicSetting[] = "QOVRBackgroundMusicEnabled";
constexpr char kEffectsSetting[] = "QOVRSoundEffectEnabled";
constexpr float kMusicVolume = 0.5f;
constexpr float kEffectsVolume = 0.99f;

// Heroes whose skills do not have one sound each.
constexpr int kHeroWithVariants = 6;
constexpr int kHeroWithTwoSounds = 7;
constexpr int kHeroWithOneSound = 8;
constexpr int kSharedVariant = 2;

bool musicOn = true;
bool effectsOn = true;
bool bossStage = false;
std::set<std::string> startedThisFrame;

// A request made while music is off is dropped, not remembered, which is why `enableBGMusic` has
// to pick a track itself.
void playMusic(const char* file) {
    if (!musicOn) return;
    audio::setMusicVolume(kMusicVolume);
    audio::playMusic(file);
}

// The switch is tested first, so a muted call does not use up the name. After that `insert`
// reports whether the name is new: a second call with the same `poolName` gives kNoEffect, even
// for another file, until `clearPool`.
unsigned playOncePerFrame(const std::string& file, const std::string& poolName) {
    if (!effectsOn || !startedThisFrame.insert(poolName).second) return AudioUtils::kNoEffect;
    return AudioUtils::playEffect(file);
}

unsigned playOncePerFrame(const std::string& file) {
    return playOncePerFrame(file, file);
}

std::string heroSkillFile(int hero, int skill) {
    return formatText("hero%d_skill%d.mp3", hero, skill);
}

std::string heroSkillSound(int hero, int skill, int variant) {
    switch (hero) {
        case kHeroWithVariants:
            // The shared variant ignores the skill. For hero 6, skill 3 with variant 1 gives
            // "hero6_skill3-1.mp3", but with variant 2 it gives "hero6_skill0-2.mp3".
            return formatText("hero%d_skill%d-%d.mp3", hero, variant == kSharedVariant ? 0 : skill, variant);
        // Skills from 1 up share a sound, so skill 3 gives "hero7_skill1.mp3" and skill 0 keeps
        // its own.
        case kHeroWithTwoSounds: return heroSkillFile(hero, skill >= 1 ? 1 : skill);
        case kHeroWithOneSound: return heroSkillFile(hero, 0);
        default: return heroSkillFile(hero, skill);
    }
}

}  // namespace

void AudioUtils::playOutSceneBG() {
    playMusic("outscene_bg.mp3");
}

void AudioUtils::playBattleBG() {
    playMusic(bossStage ? "battle_bg_boss.mp3" : "battle_bg1.mp3");
}

void AudioUtils::playPvPBG() {
    playMusic("pvp_bg.mp3");
}

void AudioUtils::stopBG(bool releaseData) {
    audio::stopMusic(releaseData);
}

void AudioUtils::setBossStage(bool boss) {
    bossStage = boss;
}

unsigned AudioUtils::playEffect(const std::string& file, bool loop) {
    if (!effectsOn) return kNoEffect;
    audio::setEffectsVolume(kEffectsVolume);
    return audio::playEffect(file, loop);
}

unsigned AudioUtils::playBossSuanNiSkillEffect(int skill) {
    return playEffect(formatText("boss916_skill%d.mp3", skill));
}

unsigned AudioUtils::playUpgradeItem() {
    return playEffect("upgrade_item.mp3");
}

unsigned AudioUtils::playDropGainEffect() {
    return playEffect("dropgain.mp3");
}

void AudioUtils::stopEffect(unsigned id) {
    audio::stopEffect(id);
}

void AudioUtils::stopAllEffects() {
    audio::stopAllEffects();
}

unsigned AudioUtils::playRemoveEffect() {
    return playOncePerFrame("soldier_remove_2.mp3");
}

unsigned AudioUtils::playBossSkillEffect(int boss) {
    return playOncePerFrame(formatText("boss%d_skill.mp3", boss));
}

unsigned AudioUtils::playBossAttackEffect(int boss) {
    return playOncePerFrame(formatText("boss%d_attack.mp3", boss));
}

unsigned AudioUtils::playHeroSkillEffect(int hero, int skill, int variant) {
    // The pool name is the same for all skills and variants of a hero, so one hero starts at most
    // one skill sound between two calls of `clearPool`. For hero 6 it is only a key, as the files
    // played carry a variant suffix.
    return playOncePerFrame(heroSkillSound(hero, skill, variant), heroSkillFile(hero, 0));
}

std::vector<std::string> AudioUtils::heroSkillSounds(int hero) {
    constexpr int kSkills = 4;
    constexpr int kVariants = 3;
    // The set removes the repeats: of the 12 combinations, hero 6 leaves 9 files, hero 7 two, hero
    // 8 one and any other hero four.
    std::set<std::string> files;
    for (int skill = 0; skill < kSkills; ++skill) {
        for (int variant = 0; variant < kVariants; ++variant) files.insert(heroSkillSound(hero, skill, variant));
    }
    return {files.begin(), files.end()};
}

unsigned AudioUtils::playSoldierAttackEffect(int soldier) {
    return playOncePerFrame(formatText("soldier_attack_%d.mp3", soldier));
}

unsigned AudioUtils::playTowerAttackEffect(int tower) {
    return playOncePerFrame(formatText("tower%d_attack_effect.mp3", tower));
}

unsigned AudioUtils::playGemSkillEffect(int gem) {
    return playOncePerFrame(formatText("gem%d_skill_effect.mp3", gem));
}

void AudioUtils::clearPool() {
    startedThisFrame.clear();
}

void AudioUtils::enableBGMusic(bool on, int inBattle) {
    // The flag must change before a track is chosen, because `playMusic` returns at once while it
    // is false.
    musicOn = on;
    if (!on) {
        stopBG(true);
    } else if (inBattle != 0) {
        playBattleBG();
    } else {
        playOutSceneBG();
    }
    settings::setBool(kMusicSetting, on);
}

void AudioUtils::enableSoundEffect(bool on) {
    effectsOn = on;
    // The switch is only tested when an effect starts, so those already sounding, loops included,
    // have to be stopped here.
    if (!on) stopAllEffects();
    settings::setBool(kEffectsSetting, on);
}

bool AudioUtils::getBGMusicEnabled() {
    return musicOn;
}

bool AudioUtils::getSoundEffectEnabled() {
    return effectsOn;
}

// Sets the flags without starting or stopping any sound. A switch that was never stored counts as
// on.
void AudioUtils::readUserConfigs() {
    musicOn = settings::getBool(kMusicSetting, true);
    effectsOn = settings::getBool(kEffectsSetting, true);
}

void AudioUtils::pauseSound() {
    audio::pauseAllEffects();
    // Effects are paused whatever their switch says, while music is left alone when it is off.
    // `resumeSound` mirrors this.
    if (musicOn) audio::pauseMusic();
}

void AudioUtils::resumeSound() {
    audio::resumeAllEffects();
    if (musicOn) audio::resumeMusic();
}

void AudioUtils::end() {
    audio::shutDown();
}
