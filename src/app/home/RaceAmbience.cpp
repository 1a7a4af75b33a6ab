/*
 * Keeps two endless chains of short-lived sprites going, one of sparkles and one of chips. Each
 * chain makes a batch, then runs a delayed action on this node that calls the same method again.
 * The sprites loop their animation, move once and remove themselves, so batches can overlap. The
 * static background effect is independent of both chains.
 */
#include "app/home/RaceAmbience.h"

#include "app/login/Logo.h"
#include "core/Format.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/Ui.h"

namespace {

constexpr int kRaceWithLargeSparkles = 4;

// The second argument counts the choices and is no upper bound: between(3, 10) gives whole numbers
// from 3 to 12.
float between(int low, int choices) {
    return static_cast<float>(low + Random::modulo(choices));
}

float upTo(float limit) {
    return static_cast<float>(Random::unit()) * limit;
}

/// Angles are radians, clockwise from straight up.
Point polar(float angle, float radius) {
    return Point{std::sin(angle), std::cos(angle)} * radius;
}

}  // namespace

bool RaceAmbience::init(int race) {
    // Set before the first batches, which build their animation names from it.
    race_ = race;
    createSparkles();
    createChips();
    return true;
}

void RaceAmbience::addRaceEffect(Node* background, int race) {
    SpriteFrameCache::getInstance()->addSheet(formatText("anim_race_effect_%d.plist", race));
    if (Animation* effect = Utils::createAnimation(formatText("anim_race_effect_%d", race), 0.1f)) {
        background->addChild(createRecurringFlash(effect, 0.1f));
    }
}

void RaceAmbience::createSparkles() {
    Animation* animation = Utils::createAnimation(formatText("anim_race_sparkle_%d", race_), 0.2f);
    // Without an animation the chain ends here, because the next batch is scheduled only at the
    // bottom.
    if (!animation) return;
    for (int left = Random::modulo(5) + 3; left > 0; --left) {
        const Point start{between(0, 320), between(170, 310)};
        const float heading = upTo(6.28f);
        const float reach = between(50, 200);
        // Both radii are drawn before the two turns, so that a seed always gives the same paths.
        const float firstRadius = upTo(reach);
        const float secondRadius = upTo(reach);
        // Each call draws its own turn, from 1.07 radians before the heading to about 2.07 after
        // it.
        const auto controlPoint = [&](float radius) { return start + polar(heading - 1.07f + upTo(3.14f), radius); };
        const Point first = controlPoint(firstRadius);
        const Point second = controlPoint(secondRadius);

        Sprite* sparkle = addLooping(animation, start, 200);
        sparkle->setScale(race_ == kRaceWithLargeSparkles ? 1 : 2);
        sparkle->runAction(act::sequence(act::bezierTo(between(3, 10), first, second, start + polar(heading, reach)),
                                         act::fadeOut(0.2f), act::removeSelf()));
    }
    runAction(act::after(between(2, 5), {this, &RaceAmbience::createSparkles}));
}

void RaceAmbience::createChips() {
    Animation* animation = Utils::createAnimation(formatText("anim_race_chip_%d", race_), 0.2f);
    if (!animation) return;
    for (int left = Random::modulo(2) + 1; left > 0; --left) {
        Sprite* chip = addLooping(animation, {325, between(300, 100)}, 300);
        const float seconds = between(2, 3);
        // Between 100 and 158 points, in steps of 2.
        const float fall = 2 * between(50, 30);
        chip->runAction(act::sequence(act::moveBy(seconds, {-between(100, 200), -fall}), act::removeSelf()));
    }
    runAction(act::after(between(1, 3), {this, &RaceAmbience::createChips}));
}

// The looping action never ends by itself, so the caller must give the sprite a second action that
// removes it.
Sprite* RaceAmbience::addLooping(Animation* animation, Point position, int z) {
    Sprite* sprite = ui::add(this, Sprite::create(), position, z);
    sprite->runAction(act::repeatForever(act::animate(animation)));
    return sprite;
}
