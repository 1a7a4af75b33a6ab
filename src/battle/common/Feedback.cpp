/*
 * Builds the numbers, shakes and flights that a battle shows, keeping no state of its own. The
 * four number makers share number(), which places a label, runs the motion it is given and then
 * removes the label. Two of them go through delayedNumber(), which hides the label until its delay
 * is over. Flight only calculates: the caller moves and turns the projectile.
 */
#include "battle/common/Feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "engine/text/AtlasLabel.h"
#include "tutorial/Guide.h"
#include "ui/Build.h"

namespace feedback {
namespace {

constexpr Point kHeroNumberPlace{45, 36.5};
constexpr Point kHeroPlace{56, 70};
/// Projectiles are turned with pi taken as 3.14, in both battles.
constexpr float kHalfTurnInRadians = 3.14f;

Node* number(int amount, NUMBER_TYPE type, bool withSign, Point place, Action* motion) {
    Node* label = ui::at(TextureUtils::getNumberLabel(amount, type, withSign), place);
    label->runAction(act::sequence(motion, act::removeSelf()));
    return label;
}

/// Leaps out while swelling, settles, stays and fades.
Action* leap(Point offset, float swell, float step = 0.1f, float stay = 0.4f, float fade = 0.05f) {
    return act::sequence(act::spawn(act::easeSineOut(act::moveBy(step, offset)), act::scaleTo(step, swell)),
                         act::scaleTo(step, 1), act::delay(stay), act::fadeOut(fade));
}

/// A number with its sign that appears after a delay.
Node* delayedNumber(int amount, NUMBER_TYPE type, Point place, float delay, Action* motion) {
    Node* label = number(amount, type, true, place, act::sequence(act::delay(delay), act::fadeIn(0.01f), motion));
    // The label is added to a layer before its delay has passed, so it has to start out
    // transparent.
    label->setOpacity(0);
    return label;
}

}  // namespace

Node* heroDamageNumber(int amount, bool critical, float delay) {
    const Point offset{-10 - 10 * Random::unit(), 50 + 20 * Random::unit()};
    // The leap lasts 0.1 + 0.1 + 0.4 + 0.05 = 0.65 seconds, and 3 + 3 + 3 + 1.5 = 10.5 in slow
    // motion.
    Action* motion = isSlowMotion() ? leap(offset, 1.2f, 3, 3, 1.5f) : leap(offset, 1.2f);
    Node* label = delayedNumber(amount, critical ? kNumberCritical : kNumberDamage, kHeroNumberPlace, delay, motion);
    label->setAnchorPoint(anchor::kCenter);
    return label;
}

Node* healingNumber(Point start, int amount, float delay) {
    return delayedNumber(amount, kNumberHealing, start, delay,
                         act::sequence(act::moveBy(0.5f, {0, 47}), act::fadeOut(0.1f)));
}

Node* hitNumber(Point start, int amount, float fall) {
    const Point offset{100 * Random::unit() - 50, -fall - 50 * Random::unit()};
    return number(amount, kNumberDamage, false, start,
                  act::sequence(act::jumpBy(0.5f, offset, 30, 1), act::fadeOut(0.2f)));
}

Node* criticalNumber(Point start, int amount, float rise) {
    const Point offset{40 * Random::unit() - 10, 20 + rise * Random::unit()};
    return number(amount, kNumberCritical, false, start, leap(offset, 1.4f));
}

bool isSlowMotion() {
    return guide::atStep(guide::Phase::kFirstBattle, guide::firstBattle::kBossCasting);
}

Action* shake() {
    std::vector<Action*> moves;
    // The steps add up to zero, so the node ends where it began: -5, 5, -5, 5, -5, 0. A change
    // that breaks this sum would make the node drift with each repeat.
    for (const int x : {-5, 10, -10, 10, -10, 5}) moves.push_back(act::moveBy(0.02f, {x, 0}));
    return act::sequence(moves);
}

Action* spin() {
    return act::repeatForever(act::rotateBy(4, 360));
}

Sprite* looping(Animation* animation) {
    Sprite* sprite = Sprite::create();
    if (!animation || animation->getFrames().empty()) return sprite;
    sprite->setFrame(animation->getFrames().front());
    sprite->runAction(act::repeatForever(act::animate(animation)));
    return sprite;
}

Flight Flight::toHero(Point from, float projectileHeight, float speed) {
    const Point target = kHeroPlace + Point{0, projectileHeight / 2};
    const Point way = target - from;
    // A level flight stands the picture on its side; a flight of no length leaves it as it is.
    float radians = 0;
    if (way.y != 0) {
        // From (156, 270) with no height the way is (-100, -200): atan(0.5) is 0.464 radians,
        // which gives an angle of about 26.6 degrees.
        radians = std::atan(way.x / way.y);
    } else if (way.x != 0) {
        radians = std::copysign(std::numbers::pi_v<float> / 2, way.x);
    }
    const float angle = radians * 180 / kHalfTurnInRadians;
    // Only the drop counts for the time, not the length of the way: 200 points at speed 500 take
    // 0.4 seconds however far aside the start is. A start level with the target or below it gives
    // 0.
    return {target, std::max(-way.y / speed, 0.0f), angle};
}

Flight Flight::toHero(Point from, const Animation& projectile, float speed) {
    const auto& frames = projectile.getFrames();
    // Without frames the height is 0, and the flight ends at kHeroPlace itself.
    return toHero(from, frames.empty() ? 0 : frames.front()->getSize().height, speed);
}

}  // namespace feedback
