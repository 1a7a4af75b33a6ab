#pragma once

#include "battle/enemy/Demon.h"

class BossSkill;

/// The big demon that ends a stage. Besides its attack it casts a scripted skill; it cannot be killed outright, and
/// suffers no status but poison. This class draws with frame animations; the formation spawns `BossSpine`.
class Boss : public Demon {
public:
    /// The "skilltype" of a skill that makes the boss all but invulnerable, and is thrown once a second, while it is
    /// being cast.
    static constexpr int kAbsoluteDefenceSkill = 15;

    /// Null when the model has no skeleton.
    static Boss* create(int configId);
    Boss() { boss_ = true; }

    void applyConfig(int configId) override;
    Sprite* createSprite() override;
    void Alive() override;

    void cast() override;
    void attack() override;
    /// Also takes the flash away.
    void stop() override;
    /// Breaks off the look of a cast, but not the cast itself. Only scripts call it.
    virtual void stopCastAnim();
    void skill() override;
    void stopSkill() override;
    /// A new skill, ready to be played.
    BossSkill* getSkill();
    /// Releases the skill without ending its cast.
    virtual void throwBall();
    void runAbsoluteDef();
    void stopAbsoluteDef();

    void kill(int cause = 0) override;
    void hitedAnim(int kind = 0) override;
    void freeze() override {}

    /// A cut-in for scripts: stage 0 strikes the pose, 1 lights it up and goes on to 2, the blast.
    void playGuideUltra(int stage);

protected:
    void prepareArt() override;
    virtual bool hasSkillAnimation() const { return skillAction_ != nullptr; }
    virtual void playSkill();
    void releaseSkill();
    virtual void handOverSkill();
    void runSkillEffect() { showFlash("s_se"); }
    void playIdle() override;
    void runCastAnim() override;

    void loseHitPoints(float loss) override;
    void onCastTick(int tick) override;
    void onSkillCastBegan() override;
    void onSkillCastTick(int tick) override;

private:
    bool castsAbsoluteDefence() const;

    RefPtr<Action> skillAction_;
};
