#pragma once

#include <string>

#include "core/EngineTypes.h"

/// The small pictures and motions with which a battle shows what happens. Numbers come placed and running, and
/// remove themselves: just add them to a layer.
namespace feedback {

/// Over the hero's avatar. The tutorial's first blow is shown in slow motion.
Node* heroDamageNumber(int amount, bool critical, float delay);
Node* healingNumber(Point start, int amount, float delay = 0);
/// Over an opponent. The first hops aside and down by `fall` to `fall` + 50; the second leaps up by 20 to 20 + `rise`.
Node* hitNumber(Point start, int amount, float fall = 15);
Node* criticalNumber(Point start, int amount, float rise = 50);

/// Whether the tutorial is showing the first blow on the hero.
bool isSlowMotion();
/// One quick shake from side to side.
Action* shake();
/// One turn in four seconds, for ever.
Action* spin();
/// A sprite that plays the animation for ever; null shows nothing.
Sprite* looping(Animation* animation);

/// The way of a projectile to the hero.
struct Flight {
    static constexpr float kSpeed = 500;

    Point target;
    float seconds = 0;
    /// The rotation of a picture that points down.
    float angle = 0;

    static Flight toHero(Point from, float projectileHeight, float speed = kSpeed);
    /// With the height of the animation's first frame.
    static Flight toHero(Point from, const Animation& projectile, float speed = kSpeed);
};

}  // namespace feedback
