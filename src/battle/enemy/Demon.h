#pragma once

#include <string>

#include "battle/enemy/Foe.h"

/// A monster in a cell of the enemy formation. It fills its cast bar over and over, and strikes the hero each time.
/// This class draws with frame animations; the formation spawns the skeletal `DemonSpine`.
class Demon : public Foe {
public:
    /// The demon of a row of the "monster" table; null when its model has no skeleton.
    static Demon* create(int configId);
    /// The placeholder of an empty cell or, with `blocked`, of a cell under a boss's body.
    static Demon* createFakeDemon(bool blocked);

    /// Loads a model's sheet, if it has one.
    static void loadSheet(const std::string& file);

    virtual void applyConfig(int configId);
    /// The "uid" of its row.
    READONLY_PROPERTY(int, ConfigId, configId_, 1);
    int getCurHPP() const { return curHp_; }
    void setCurHPP(int hitPoints) { curHp_ = hitPoints; }

    Sprite* createSprite() override;
    /// Comes alive on arrival.
    void moveTo(float seconds, Point position) override;
    void Alive() override;
    void Die() override;
    void pause() override;
    void resume() override;

    void cast() override;
    void attack() override;
    void stop() override;
    /// For a demon that a script has placed as an effect: it strikes once, vanishes and leaves the effect layer.
    virtual void makeAttack();
    /// The attack's flash, for a model that has one.
    void runSEffect();

protected:
    /// How far the frame-animated figure rocks as it walks, and swells as it breathes.
    struct Sway {
        float degrees = 0;
        float swell = 0;
    };

    static constexpr int kShadowTag = 1;
    static constexpr Point kDeathShift{5, 0};

    /// Whether the file exists that the pattern names for a monster's model.
    static bool hasModelFile(int configId, const char* pattern);

    /// Comes alive and arms the first cast. False for a placeholder.
    bool wake();
    /// How long a cast that finds the demon paused waits before it looks again.
    virtual float getPausedRetrySeconds() const;
    /// Chooses the model, and builds everything but the figure.
    virtual void prepareArt();
    /// Whether the figure is drawn from the model's sheet of frames, which the demon then loads itself. The sheets of
    /// a skeletal demon's effects are the formation's to load.
    virtual bool drawsFrames() const { return true; }
    Sprite* createAnimatedSprite(Sway sway);
    /// The name of one of the model's animations, such as "a" for the attack.
    std::string frameName(const char* suffix) const;
    /// The same for an optional effect, which does not fall back on another model's.
    std::string effectName(const char* suffix) const;
    /// Puts an effect over the middle of the figure, in place of the one with that tag.
    void showOnFigure(Sprite* effect, int tag);
    void showFlash(const char* suffix);
    void showCastFlash();

    /// The changes of the figure.
    virtual void playIdle();
    virtual void playAttack();
    void runCastAnim() override;
    void playDeath() override;
    void holdStill() override;

    /// Hands the strike to the scene, and then spends the buff that it carried.
    void strike();
    virtual void handOverStrike();
    void leaveEffectLayer();
    void showDamage(int amount, int style) override;
    void showHealing(int amount) override;

    RefPtr<Action> vanishAction_;

private:
    /// The wait from the start of the attack animation to the strike.
    float getStrikeDelay() const;

    RefPtr<Action> walkAction_;
    RefPtr<Action> breathAction_;
    RefPtr<Action> attackAction_;
};
