/*
 * Moves a meteor emitter 200 points in 0.3 s and measures the drawn ink, first with its tail
 * spread out, then after the tail has died.
 */
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "tests/support/PixelTest.h"

using namespace engine;

namespace {

using ParticleEmitterTest = PixelTest;

TEST_F(ParticleEmitterTest, AMovingMeteorLeavesATailThatDiesAway) {
    ParticleEmitter* orb = stage(ParticleEmitter::createMeteor(75, Texture::createFromImage({4, 4, color::kWhite})));
    orb->settings().life = {0.5F, 0};
    orb->settings().size = {30, 0};
    orb->settings().gravity = {};
    orb->settings().startColor = color::kGreen;
    orb->setPosition(50, 200);
    orb->runAction(act::moveBy(0.3F, {200, 0}));

    step(0.3);
    render();
    EXPECT_GT(inkBounds().size.width, 170);
    EXPECT_GT(colorAt(orb->getPosition() - Point{8, 0}).g, 0);

    // The move ended at 0.3 s and a particle lives 0.5 s, so by 0.9 s only those born at the
    // resting place remain.
    step(0.6);
    render();
    EXPECT_LT(inkBounds().size.width, 55);
    EXPECT_NEAR(orb->getParticleCount(), 19, 1);
}

}  // namespace
