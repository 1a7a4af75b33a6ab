#pragma once

#include "battle/enemy/Demon.h"
#include "battle/enemy/SkeletalFigure.h"

/// A demon drawn by a skeleton. It strikes at the "hit" event of its attack animation.
class DemonSpine : public Demon {
public:
    /// Null for an id below 1, and when the model has no skeleton.
    static DemonSpine* create(int configId);

    Sprite* createSprite() override;
    /// Also takes the flash away.
    void stop() override;
    /// It cannot be killed outright.
    void kill(int cause = 0) override;
    /// Its heavy slash shows higher up than on a frame demon.
    void hitedAnim(int kind = 0) override;
    void makeAttack() override;
    void petrifact() override;
    void revert() override;
    void pause() override;
    void resume() override;
    /// Breathes again and takes the flash away.
    void stopCastAnim();

protected:
    Node* getFigure() const override;
    Node* getFlashHost() override { return this; }
    bool hasCastAnimation() const override { return true; }
    bool drawsFrames() const override { return false; }
    float getPausedRetrySeconds() const override { return 0.1f; }
    void playIdle() override;
    void playAttack() override;
    void runCastAnim() override;
    void playDeath() override;
    void holdStill() override;
    /// A tint that a flinch has left stays through freezing, petrification, the end of a status and death.
    bool recoloursWhenHeld() const override { return false; }
    bool recolours() const override { return false; }

private:
    SkeletalFigure* figure() const;
    void onMoveHit(SkeletalFigure::Move move);
    void onMoveComplete(SkeletalFigure::Move move);

    bool strikesOnce_ = false;
    /// By a status.
    bool held_ = false;
};
