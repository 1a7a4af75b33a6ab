#pragma once

#include "core/AudioUtils.h"
#include "core/EngineTypes.h"
#include "engine/render/Sprite.h"

class Foe;

/// A ball that a boss throws. It flies to a point and hangs there for a while; unless it is tapped, it then strikes
/// the hero. Scripts create it and add it to the battle's effect layer.
class ClickBall : public Sprite {
public:
    static ClickBall* create(Sprite* image, int damage, int damageType, float timeLimit, Point target);
    bool init() { return true; }
    bool init(Sprite* image, int damage, int damageType, float timeLimit, Point target);

    /// Takes the image's size and shows it.
    void prepare();
    /// Flies to the target and becomes clickable there.
    void rise();
    void Clickable();
    /// The time is up.
    void attack();
    /// The ball has been tapped.
    void destroy();

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch*) {}
    void onTouchEnded(Touch*) {}
    /// Kept for callers to read; touches follow the scene graph.
    PROPERTY(int, TouchPriority, touchPriority_, -1101);

    void onExit() override;

private:
    bool end(int sound);
    void stopHumming();
    void vanish();

    /// Whether the ball strikes now: not once the boss that threw it has fallen.
    bool throwerStands() const;

    /// The boss that was on the field when the ball was made, which is the one that threw it.
    WeakPtr<Foe> thrower_;
    bool thrown_ = false;

    RefPtr<Sprite> image_;
    Point target_;
    int damage_ = 0;
    int damageType_ = 1;
    float timeLimit_ = 1;
    unsigned hum_ = AudioUtils::kNoEffect;
    bool ended_ = false;
};
