#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "battle/BasicBattleScene.h"
#include "model/UnknownOutcome.h"
#include "ui/popup/Questions.h"

class Attack;
class AttacksInFlight;
class BattleLayers;
class BattleOverlay;
class BuffList;
class Hero;
class HeroPanel;
class HeroShield;
class HeroSkill;
class ManaBar;
struct Strike;

/// What the campaign battle and the castle battle have in common: the player's side. It holds the layers, the
/// overlay, the attacks in flight, the hero's panel, the mana bar and the buff row, and serves the battle interface
/// with them. A subclass brings the opponent, the clock and the end.
class HeroBattleScene : public BasicBattleScene, public QuestionAsker {
public:
    ~HeroBattleScene() override;

    Matrix* getMatrix() const override { return matrix_; }
    int specialRemove(Soldier* soldier, int mode, int buffKind, int value, int count = 0) override;
    void setBuff(Array* icons, int kind, int value, bool firstFlag, bool secondFlag) override;
    void removeBuff(int kind) override;
    void clearDebuff() override;
    /// Matched tiles are no longer replaced.
    void stopMatrix();

    Layer* getEffectLayer() const;
    void addEffectNode(Node* node) override;
    void clearEffectNode(Node* node) override;
    void removeEffectNode(Node* node) override;
    void addTopEffectNode(Node* node) override;
    void clearTopEffectNode(Node* node) override;
    void removeTopEffectNode(Node* node) override;
    void shaking(int times) override;
    void playUltAnim(int soldierType) override;
    void resumeFromUltAnim();

    // The hero's hit points

    /// Takes `damage` off and brings the ring and the hero's record up to date; 0 only does the latter.
    void updateHP(int damage);
    void addBufftoList(int type, Sprite* icon, Ref* skill, int seconds) override;
    void reduceHeroDef(float percent) override;
    void addHeroDef(float percent) override;
    void resumeHeroDef() override;
    void addShield(int value, int charges, Sprite* icon) override;
    bool useShield(bool struckByBoss) override;
    void clearShield() override;
    int SpecialDamage(int damage, int damageType, Sprite* ball) override;
    /// Only shows the number.
    void dropHeroHp(int amount, bool critical, float delay);
    /// Flashes the red edge.
    void injured();
    /// A strike lands: the avatar shakes, the projectile, if any, is removed, and the ring follows.
    void shake(Node* projectile = nullptr);

    // Mana and skills

    int getMana() const;
    /// Flies an orb from a place on the board to the bar, where it adds the mana.
    void manaParticle(Point position, int amount);
    void respawnMP(int amount);
    /// Spends the segments that the event names.
    virtual void updateMP(Event* event);
    /// The action of every skill button.
    virtual void handleHeroSkill(HeroSkill* skill);

    // The flow

    /// Shows "ready" for 2 and "go" for 1, and then calls `resumeFromCount`.
    void countBack(int count);
    virtual void pause(bool paused);
    bool isPaused() const { return paused_; }
    /// The pause button. With a sender it also ends a pause.
    void pausePop(Ref* sender);
    void resume(Ref* sender = nullptr);
    void addAttack(Attack* attack);
    void pauseAttack(bool paused);
    /// Gives up on a server that does not answer.
    void exitBattle();
    void clean() override;

    void onExit() override;

protected:
    /// The battle's toast: every part of a battle shares it.
    static void showBattleTip(const char* key);

    /// Where the two battles look different.
    struct Style {
        bool hudAboveTopEffects = false;
        int borderZOrder = 0;
        const char* trailImage = "ub_half_hp_effect0.png";
        bool blinksWhenLow = true;
        const char* orbTexture = "fire.png";
        int orbParticles = 75;
        float orbSize = 25;
        /// Whether a second tap on the skill that waits for its target only calls the aim off, or aims again.
        bool secondTapCancelsAim = true;
        /// Chooses the events of the pause popup and of `exitBattle`.
        bool pvp = false;
    };

    /// What the hero's attacks and skills aim at.
    struct Targets {
        RefPtr<Array> units;
        bool bossExists = false;
        int bossIndex = -1;
    };

    explicit HeroBattleScene(const Style& style);

    // The opponent. These are only called between `openField` and `clean`.

    /// Advances the opponent by a frame.
    virtual Targets checkOpponent() = 0;
    virtual void pauseOpponent(bool paused) = 0;
    virtual bool isOpponentAimedAt() const = 0;
    virtual void aimAtOpponent(bool aiming) = 0;
    /// The frame's step; it runs from `run` until `halt`.
    virtual void tick(float dt) = 0;

    /// Hears an event while the scene is on stage, paused or not.
    void listenOnStage(std::string_view event, Callback<Event*> callback);
    /// Drops whatever the last battle left, loads the shared sheets and lays the background, which may be null.
    /// Loads the battle's sheets, `extraSheets` after the shared ones, and lays the background on a cleared field.
    void openField(Sprite* background, std::initializer_list<const char*> extraSheets = {});
    /// Puts the board on the field.
    void setMatrix(Matrix* matrix);
    /// Builds the bottom bar of the active hero, with full hit points and no mana. `beforeFrame` may add to the bar,
    /// and to the menu of skills, before the frame goes over them. Returns the menu of skills.
    Menu* buildHeroHud(const std::function<HeroSkill*(Hero*, int index)>& skillAt,
                       const std::function<void(Menu* skills)>& beforeFrame = {});
    /// Makes a skill into a button that calls `handleHeroSkill`.
    void wireSkill(HeroSkill* skill);
    /// Takes the overlay down and starts the tick.
    void run();
    /// Stops the tick and every other timer of the scene.
    void halt();
    /// Halts a battle that is over, won or lost: the board, which takes no more moves, shows none.
    void haltAtEnd();
    /// The tick's last part: launches the board's new attacks, advances the opponent and moves the attacks.
    void stepAttacks();
    bool hasAttacksInFlight() const;

    /// Rolls a plain strike against the hero and takes it off the working hit points. Returns what is shown.
    struct Blow {
        int damage = 0;
        bool critical = false;
    };
    Blow takeStrike(const Strike& strike, bool byBoss);
    /// Shows a blow as a projectile with this animation flying from a place, or as a slash when that is null.
    void showBlow(Blow blow, Animation* projectile, Point from, float scale, float speed);
    /// Shows a slash over the field, which lands at once.
    void slash();
    /// The action with which a projectile lands.
    Action* landing();
    /// Heals and shows the number after a delay. A negative amount is only shown, and a fallen hero stays down.
    void heal(int amount, float delay = 0);
    void loseMana(int points);
    bool hasTargets() const;
    /// Whether a skill is waiting for its target.
    bool isAiming() const;
    /// Reads, while the scene slides in, whatever the battle that has just been set up can draw and play, and holds it
    /// until `clean`, so that no frame of the battle waits for a file. What only the player's moves bring on, such as
    /// the cut-ins of ultimates, the soldiers' attacks, drops and the result, waits in memory, compressed, and goes to
    /// the graphics driver once the board is astir (see Matrix::isAstir) or a skill is used, or when the battle ends.
    void preloadBattle();
    /// The opponent's part of that: what the battle shows from the start, and what it shows only after moves.
    virtual void preloadOpponent(Preloader& preloader, Preloader& afterMoves) = 0;
    /// Asks whether to try again after a time-out; "cancel" leaves the battle with the outcome unknown, so what the
    /// command may have changed (`stakes`) is loaded again.
    void offerRetry(Stake stakes, std::function<void()> retry);
    /// The result's answer holds a code that nobody tells apart, so the server may have counted the battle all the
    /// same: says that the answer was lost, has what it may have changed loaded again, and leaves the battle.
    void abandonUnknownBattle(Stake stakes);

    RefPtr<BattleLayers> layers_;
    RefPtr<BattleOverlay> overlay_;
    /// These two are never null, and are made anew for each battle.
    RefPtr<HeroPanel> heroPanel_;
    RefPtr<ManaBar> manaBar_;
    RefPtr<Matrix> matrix_;
    Targets targets_;
    /// True whenever the battle is not running: before the count-down's end, in a pause, and after the end.
    bool paused_ = true;

private:
    void cancelAim();
    void dropBattle();
    void announceMana();
    /// The "cancel" of `offerRetry`.
    void leaveUnanswered();

    Style style_;
    /// What the command that `offerRetry` asks about may have changed.
    Stake unanswered_ = Stake::kNothing;
    std::unique_ptr<AttacksInFlight> attacks_;
    std::unique_ptr<HeroShield> shield_;
    std::unique_ptr<Preloader> preloader_;
    std::unique_ptr<Preloader> afterMoves_;
    WeakPtr<Sprite> redEdge_;
    WeakPtr<BuffList> buffs_;
    WeakPtr<HeroSkill> aimingSkill_;
};
