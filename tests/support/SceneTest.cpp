/*
 * Runs a scene frame by frame under a frozen clock, so that time passes only when a test steps.
 * Touches go straight to the event dispatcher.
 */
#include "tests/support/SceneTest.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

SceneTest::SceneTest() {
    Director::getInstance()->reset();
    // Time and chance are fixed before the scene exists, so that nothing in it sees other values.
    Clock::freeze(kStartTime);
    Random::pin(1);
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    Director::getInstance()->step(0);
}

SceneTest::~SceneTest() {
    // The fixture lets go of its scene first, so that its reference does not keep the scene alive
    // through the reset.
    scene_.reset();
    Director::getInstance()->reset();
    Random::unpin();
    Clock::followSystem();
}

void SceneTest::step(double seconds) {
    // Less a hair, so that a time that is a whole number of frames does not round up to one more.
    stepFrames(static_cast<int>(std::ceil(seconds / Director::kFrameSeconds - 1e-3)));
}

void SceneTest::stepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the frame already sees its new time.
        Clock::advance(Director::kFrameSeconds);
        Director::getInstance()->step();
    }
}

void SceneTest::tap(Point point) {
    EventDispatcher::getInstance()->touchBegan(point);
    EventDispatcher::getInstance()->touchEnded(point);
}

void SceneTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->getWorldBoundingBox().center());
}

void SceneTest::drag(Point from, Point to, int moves) {
    EventDispatcher* dispatcher = EventDispatcher::getInstance();
    dispatcher->touchBegan(from);
    for (int move = 1; move <= moves; ++move) {
        // With six moves the third is halfway, and the last lands on `to` itself.
        dispatcher->touchMoved(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        stepFrames();
    }
    dispatcher->touchEnded(to);
}
