#pragma once

#include <optional>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/common/HeroBattleScene.h"

class AssistantSlot;
class Boss;
class Demon;
class Enemy;
class MaskLayer;
class Reply;
class RewardDrops;
class StageProgress;

/// The campaign battle: the player's board and hero against waves of demons, within a time limit. One scene serves
/// every battle: `setGain`, `setAssistant`, `initBattle`, show it, `start`; and `clean` after "event_close_battle".
class BattleScene : public HeroBattleScene {
public:
    static BattleScene* getInstance();
    BattleScene();
    ~BattleScene() override;

    void setGain(std::vector<struct_gain> gains) { gains_ = std::move(gains); }
    /// The record is copied; null fights alone.
    void setAssistant(const struct_assist* assistant);
    bool initBattle(int dungeonType, int chapter, int stage);
    /// Begins with the stage's story, a tutorial step or the count-down.
    void start();

    Enemy* getEnemy() const { return enemy_; }
    /// Negative when the time has run out, or the stage has no limit.
    int getSecondsLeft() const { return secondsLeft_; }

    int specialRemove(Soldier* soldier, int mode, int buffKind, int value, int count = 0) override;
    void resumeFromCount(int count) override;
    void pause(bool paused) override;
    /// Dims nothing, but keeps every touch from the battle.
    void addPauseMask(bool shown);
    void handleHeroSkill(HeroSkill* skill) override;
    void addCrosshairs();
    void clean() override;
    void onExit() override;

    // Strikes and their feedback (BattleSceneStrikes.cpp). Positions are in the design area.

    void handleDemonAttack(Demon* demon);
    void handleBossSkill(Boss* boss);
    /// With life steal the boss regains that percentage of the hit points that the hero had.
    void handleBossSkillAttack(int bossUid, int damage, int damageType, bool lifeSteal = false, int stealPercent = 100);
    void healingHero(int mode, float value) override;
    void changeHpbarColor(int mode) override;
    /// Style 0 is a plain hit and 1 a critical one.
    void dropDemonHp(Point position, int amount, int style = 0);
    void healDemonHp(Point position, int amount);
    void onDemonDie(Demon* demon);

    // The end (BattleSceneEnd.cpp)

    void loseBattle();
    void sendBattleEndCmd();
    /// Takes the fields of a "battleend" reply.
    void onBattleEnd(Array* fields);

private:
    /// `secondsLeft_` of a stage without a time limit.
    static constexpr int kNoTimeLimit = -11;

    Targets checkOpponent() override;
    void pauseOpponent(bool paused) override;
    bool isOpponentAimedAt() const override;
    void aimAtOpponent(bool aiming) override;
    void tick(float dt) override;
    void preloadOpponent(Preloader& preloader, Preloader& afterMoves) override;

    void initBattleUI();
    bool tellStory();
    void setClock(const Dictionary* stageRow);
    void updateTime();
    /// The clock stops at -1; a stage without a limit sits at -11.
    bool isOutOfTime() const { return secondsLeft_ <= -1 && secondsLeft_ >= -9; }
    void bossAppear();
    void sendBossWhenRunning();
    void dropGain(Event* event);

    void checkLoss();
    void winBattle();
    void finish(bool won, int stars);
    void showResultPopup(Array* fields);
    void willRevive();
    void revive();
    void onTrialRelive(const Reply& reply);

    int dungeonType_ = 0;
    int chapter_ = 0;
    int stage_ = 0;
    std::vector<struct_gain> gains_;
    std::optional<struct_assist> assistant_;

    RefPtr<Enemy> enemy_;
    WeakPtr<StageProgress> progress_;
    WeakPtr<AssistantSlot> assistantSlot_;
    /// The skill buttons, the assistant's among them.
    WeakPtr<Menu> skills_;
    RefPtr<MaskLayer> pauseMask_;
    std::unique_ptr<RewardDrops> drops_;

    int secondsLeft_ = kNoTimeLimit;
    bool won_ = false;
    int resultStars_ = 0;
};
