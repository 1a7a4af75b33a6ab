#pragma once

#include "battle/common/HeroBattleScene.h"
#include "core/EngineTypes.h"

class EnemyBase;
class Reply;
struct PvPBattleEndReply;
class Tower;

/// The battle against a stored copy of another player's base: the player's board and hero against its towers and
/// castle, for at most three minutes. One scene serves every battle. The launcher calls `setBattleType`, `initBattle`
/// with the reply of "pvpbattlestart", shows the scene and calls `start`; on "event_close_pvp_battle" it pauses the
/// scene, puts the home scene back and calls `clean`.
class PvPBattleScene : public HeroBattleScene {
public:
    static PvPBattleScene* getInstance();
    PvPBattleScene();
    ~PvPBattleScene() override;

    /// 0 is a ladder battle, and any other value a raid for loot. Set it before `initBattle`.
    void setBattleType(int type) { battleType_ = type; }
    int getBattleType() const { return battleType_; }
    /// Sets a battle up from the reply that started it. False, and nothing set up, for a reply that is cut short.
    bool initBattle(const Reply& reply);
    /// The count-down, after which the battle runs.
    void start();
    using HeroBattleScene::pause;

    EnemyBase* getEnemy() const { return enemy_; }
    /// -1 once the clock has run out.
    int getSecondsLeft() const { return secondsLeft_; }

    void resumeFromCount(int count) override;
    /// The frame's step; it runs from the count-down's end until the result is sent.
    void tick(float dt) override;
    void updateMP(Event* event) override;
    void clean() override;
    void preloadOpponent(Preloader& preloader, Preloader& afterMoves) override;
    void onEnter() override;
    /// Has no effect; scripts may call it.
    void battleConfirmed(Ref* /*sender*/) {}

    // What the towers do to the hero, and the numbers over the towers (PvPBattleSceneStrikes.cpp). Points are in the
    // design area.

    void handleTowerAttack(Tower* tower);
    void handleTowerSkill(Tower* tower);
    /// A tower skill's strike from a point. With `drain` the castle regains `extra` percent of the hero's hit points;
    /// with damage type 5 the hero loses `extra` points of mana.
    void handleTowerSkillAttack(int gem, int value, int damageType, Point from, bool drain = false, int extra = 100);
    /// `kind` is 0 for a hit and 1 for a critical one; other kinds show nothing.
    void dropTowerHp(Point position, int amount, int kind, bool isCastle);
    void healTowerHp(Point position, int amount, bool isCastle);
    void healingHero(int mode, float value) override;
    /// The ring keeps its colour in this battle.
    void changeHpbarColor(int /*mode*/) override {}
    /// Takes that many points of mana away.
    void BurnMP(int points);
    /// Has no effect; scripts may call it.
    void onTowerDie(Tower* /*tower*/) {}

    // The end

    void loseBattle();
    /// Takes the fields of a "pvpbattleend" reply.
    void onBattleEnd(const Reply& reply);
    void resendBattleEndCmd();

private:
    static Style style();

    Targets checkOpponent() override;
    void pauseOpponent(bool paused) override;
    bool isOpponentAimedAt() const override;
    void aimAtOpponent(bool aiming) override;

    void updateTime();
    void finish(bool won);
    void showResult(const PvPBattleEndReply& reply);
    void showOpponentName(const std::string& name);

    RefPtr<EnemyBase> enemy_;
    int battleType_ = 0;
    int secondsLeft_ = 0;
    bool won_ = false;
    /// Small heals that come one after another show their numbers one after another.
    int smallHeals_ = 0;
};
