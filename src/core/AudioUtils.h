#pragma once

#include <string>
#include <vector>

/// Plays the music of each situation and the sound effects, as far as the player's two switches allow.
class AudioUtils {
public:
    /// The id of an effect that was not started.
    static constexpr unsigned kNoEffect = ~0u;

    static void playOutSceneBG();
    static void playBattleBG();
    static void playPvPBG();
    static void stopBG(bool releaseData);
    /// Chooses the music of the next `playBattleBG`.
    static void setBossStage(bool boss);

    static unsigned playEffect(const std::string& file, bool loop = false);
    static unsigned playBossSuanNiSkillEffect(int skill);
    static unsigned playUpgradeItem();
    static unsigned playDropGainEffect();
    static void stopEffect(unsigned id);
    static void stopAllEffects();

    // Each of these sounds starts once until `clearPool`, which a battle calls every frame.
    static unsigned playRemoveEffect();
    static unsigned playBossSkillEffect(int boss);
    static unsigned playBossAttackEffect(int boss);
    static unsigned playHeroSkillEffect(int hero, int skill, int variant = 0);
    /// Every file that `playHeroSkillEffect` may play for the hero, for a battle to read ahead.
    static std::vector<std::string> heroSkillSounds(int hero);
    static unsigned playSoldierAttackEffect(int soldier);
    static unsigned playTowerAttackEffect(int tower);
    static unsigned playGemSkillEffect(int gem);
    static void clearPool();

    /// Both switches are stored, and come back with `readUserConfigs`.
    static void enableBGMusic(bool on, int inBattle = 0);
    static void enableSoundEffect(bool on);
    static bool getBGMusicEnabled();
    static bool getSoundEffectEnabled();
    static void readUserConfigs();

    static void pauseSound();
    static void resumeSound();
    static void end();

    // Sounds load on first use; scripts may still call these.
    static void prepareBG() {}
    static void prepareBattleEffect() {}
    static void prepareMainEffect() {}
    static void prepareHeroSkillEffect() {}
};
