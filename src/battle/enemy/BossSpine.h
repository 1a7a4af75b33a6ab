#pragma once

#include "battle/enemy/Boss.h"
#include "battle/enemy/SkeletalFigure.h"

/// A boss drawn by a skeleton. Its strikes and skills take effect at the "hit" events of its animations, and its
/// loops go on when those complete.
class BossSpine : public Boss {
public:
    /// Null for an id below 1, and when the model has no skeleton.
    static BossSpine* create(int configId);

    Sprite* createSprite() override;
    void makeAttack() override;
    void throwBall() override;
    void stop() override;
    void stopCastAnim() override;
    /// The end of a poison also breaks off the attack that is being cast.
    void setHarmEffect(int kind, int seconds, int value = 0) override;
    void pause() override;
    void resume() override;

protected:
    Node* getFigure() const override;
    Node* getFlashHost() override { return this; }
    bool hasCastAnimation() const override { return true; }
    bool hasSkillAnimation() const override { return true; }
    void playIdle() override;
    void playAttack() override;
    void playSkill() override;
    void runCastAnim() override;
    void playDeath() override;
    void liftPoisonTint() override;
    /// It dies, and comes out of a poison, in whatever colour its flinch had reached.
    bool recolours() const override { return false; }

private:
    using Move = SkeletalFigure::Move;

    SkeletalFigure* figure() const;
    void onMoveHit(Move move);
    void onMoveComplete(Move move);
    void onMoveEnd(Move move);

    bool strikesOnce_ = false;
};
