/*
 * Runs actions on nodes under a clock that the test steps by hand, and checks positions,
 * properties and the order of callbacks. Callbacks made by note write to a shared log, which is
 * then compared as a whole, so a call that is missing, doubled or out of turn shows. Frames last a
 * sixtieth of a second, and several cases are set on the edge of a frame or between two.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

// WithLog comes first among the bases, so the log is destroyed last and callbacks can still write
// to it while SceneTest is torn down.
class ActionTest : public WithLog, public SceneTest {
protected:
    Node* node = stage(Node::create());

    void expectAt(Point expected) const {
        EXPECT_NEAR(node->getPositionX(), expected.x, 0.01);
        EXPECT_NEAR(node->getPositionY(), expected.y, 0.01);
    }
};

TEST_F(ActionTest, StepsInStartOrderSoACallBeatsALaterRemovalAtTheSameTime) {
    node->runAction(act::sequence(act::delay(0.1f), act::delay(0.3f), act::call(note("earlier"))));
    // At 0.4 seconds the first sequence has already called. This one then removes the node, which
    // keeps the third action from running, but finishes its own remaining instant step.
    node->runAction(act::sequence(act::delay(0.4f), act::removeSelf(), act::call(note("after removal"))));
    node->runAction(act::after(0.4f, note("later")));
    // 23 frames are 0.383 seconds, just short of the 0.4 at which all three are due.
    stepFrames(23);
    EXPECT_EQ(log, Log{});
    step(1);
    EXPECT_EQ(log, (Log{"earlier", "after removal"}));
}

TEST_F(ActionTest, AStoppedSequenceStartsNoFurtherTimedStep) {
    node->runAction(act::sequence(act::call([](Node* self) { self->stopAllActions(); }), act::moveBy(1, {60, 0}),
                                  act::call(note("end"))));
    step(2);
    expectAt({0, 0});
    EXPECT_EQ(log, Log{});
}

TEST_F(ActionTest, MovesAddUpAndALoneMoveEndsExactly) {
    node->runAction(act::moveBy(1, {60, 0}));
    node->runAction(act::jumpBy(1, {0, 10}, 20, 1));
    step(0.5);
    // Halfway, the move gives 30 across; the jump gives half its rise, 5, plus its full height of
    // 20.
    expectAt({30, 25});
    step(0.5);
    expectAt({60, 10});

    node->runAction(act::easeExponentialIn(act::moveTo(0.33f, {0.1, 7.7})));
    step(0.33);
    // Compared exactly: the end must be the target itself, with no rest from easing or rounding.
    EXPECT_EQ(node->getPosition(), Point(0.1, 7.7));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, AKeptActionCanBeRestartedSharedAndNested) {
    const RefPtr<Action> slide = act::moveBy(1, {60, 0});
    Node* other = stage(Node::create());
    node->runAction(slide);
    other->runAction(act::sequence(slide, slide));
    step(0.5);
    // Running it again restarts it from 30, so it reaches 60 half a second later. If the first run
    // went on beside it, the node would stand at 90. Stopping it here leaves the other node's two
    // slides alone.
    node->runAction(slide);
    step(0.5);
    node->stopAction(slide);
    step(2);
    expectAt({60, 0});
    EXPECT_NEAR(other->getPositionX(), 120, 0.01);
}

TEST_F(ActionTest, RepeatsCarryTheirRemainder) {
    int forever = 0;
    int counted = 0;
    int instant = 0;
    // 0.025 seconds are one and a half frames. If each round dropped what was left of its frame,
    // it would fire every second frame, 300 times in ten seconds and not 400.
    node->runAction(act::repeatForever(act::after(0.025f, [&] { ++forever; }))->setTag(7));
    // Shorter than a frame, so several rounds fall into one step, and the count must still stop at
    // 10.
    node->runAction(act::repeat(act::after(0.005f, [&] { ++counted; }), 10));
    node->runAction(act::repeat(act::call([&] { ++instant; }), 4));
    step(10);
    node->stopActionByTag(7);
    step(1);
    EXPECT_EQ((std::vector{forever, counted, instant}), (std::vector{400, 10, 4}));
}

TEST_F(ActionTest, AReversedActionRetracesItsPath) {
    const RefPtr<Action> there = act::spawn(
        act::sequence(act::easeSineIn(act::moveBy(0.5f, {0, 10})), act::bezierBy(0.5f, {0, 9}, {5, 2}, {30, 0})),
        act::rotateBy(1, -120), act::scaleBy(1, 2));
    node->runAction(act::sequence(there, there->reverse()));
    std::vector<Point> path;
    for (int frame = 0; frame <= 120; ++frame) {
        path.push_back(node->getPosition());
        stepFrames();
    }
    // The turn comes at frame 60, so frame i on the way out must match frame 120 - i on the way
    // back. This needs the sequence's parts in reverse order as well as each part reversed.
    for (size_t i = 0; i < 60; ++i) EXPECT_LT(path[i].distance(path[120 - i]), 0.01) << i;
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionTest, EasesFollowTheirCurves) {
    struct Case {
        Action* (*ease)(Action*);
        float atQuarter;
    };
    // Distances out of 100 after a quarter of the time. With rate 2, easeIn gives 0.25 squared,
    // 6.25, and easeOut the root of 0.25, 50. The back eases leave the straight range, hence the
    // negative value.
    const Case cases[] = {
        {[](Action* a) { return act::easeIn(a, 2); }, 6.25f},
        {[](Action* a) { return act::easeOut(a, 2); }, 50},
        {[](Action* a) { return act::easeInOut(a, 2); }, 12.5f},
        {act::easeSineOut, 38.27f},
        {act::easeExponentialOut, 82.32f},
        {act::easeExponentialInOut, 1.56f},
        {act::easeBackIn, -6.41f},
        {act::easeBackOut, 81.74f},
        {act::easeBounceIn, 2.73f},
        {act::easeBounceOut, 47.27f},
    };
    for (const Case& c : cases) {
        // moveTo starts from where the node is, so each case has to begin at the origin again.
        node->setPosition({});
        node->runAction(c.ease(act::moveTo(1, {100, 0})));
        step(0.25);
        expectAt({c.atQuarter, 0});
        step(0.75);
        expectAt({100, 0});
    }
}

TEST_F(ActionTest, PropertiesStayInRangeAndTakeTheShortWay) {
    node->setOpacity(0);
    node->setRotation(350);
    node->runAction(act::spawn(act::easeBackOut(act::fadeIn(1)), act::rotateTo(1, 10), act::tintTo(1, color::kRed)));
    step(0.5);
    // At half time the ease is at about 1.09, which would be an opacity of 277; it has to stop at
    // 255 and not wrap round to a small number.
    EXPECT_EQ(node->getOpacity(), 255);
    // From 350 to 10 the short way is 20 degrees forward, with 0 in the middle; the long way would
    // pass 180.
    EXPECT_NEAR(node->getRotation(), 0, 0.01);
    EXPECT_NEAR(node->getColor().g, 127.5, 0.5);
}

TEST_F(ActionTest, AnInterruptedBlinkLeavesTheNodeVisible) {
    node->runAction(act::repeatForever(act::sequence(act::blink(1, 2), act::delay(1))));
    step(0.1);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ACardFlipNarrowsTheNodeAndKeepsItsScale) {
    node->setContentSize({100, 100});
    node->setScale(2);
    node->runAction(act::cardFlip(0.3f, 270, 90));
    step(0.1);
    // A third of the way from 270 through 90 degrees is 300, whose cosine is 0.5: half of the 200
    // points that the scale gives.
    EXPECT_NEAR(node->getBoundingBox().size.width, 100, 0.01);
    step(0.2);
    EXPECT_NEAR(node->getBoundingBox().maxX(), 200, 0.01);
}

TEST_F(ActionTest, ACallOnAnObjectThatDiedIsSkipped) {
    node->runAction(
        act::sequence(act::delay(0.1f), act::call(Node::create(), &Node::pauseNode), act::call(note("on"))));
    step(0.1);
    EXPECT_EQ(log, Log{"on"});
}

// The action runs on another node than the object, which nothing else holds, as a page that is turned.
TEST_F(ActionTest, AMemberWhoseObjectDiesBeforeItsTimeIsNotCalled) {
    struct Bell : Ref {
        Log* log = nullptr;
        std::string name;
        void ring() { log->push_back(name); }
    };
    RefPtr<Bell> doomed = construct<Bell>();
    const RefPtr<Bell> kept = construct<Bell>();
    doomed->log = kept->log = &log;
    doomed->name = "doomed";
    kept->name = "kept";
    for (Bell* bell : {doomed.get(), kept.get()}) {
        node->runAction(act::after(0.2f, {bell, &Bell::ring}));
        node->runAction(act::sequence(act::delay(0.2f), act::call({bell, &Bell::ring})));
    }
    step(0.1);
    doomed.reset();
    // The reset gives up the test's reference; draining releases one that the pool may still hold,
    // so that the object dies before 0.2 seconds.
    drainAutoreleasePool();
    step(0.1);
    EXPECT_EQ(log, (Log{"kept", "kept"}));
}

TEST_F(ActionTest, AnimationsShowEachFrameForItsTimeAndMayRestore) {
    Texture* sheet = Texture::createFromImage(Image(2, 2));
    const auto frame = [&](const char* name) { return construct<SpriteFrame>(name, sheet, SpriteFrame::Placement{}); };
    Sprite* sprite = stage(Sprite::createWithFrame(frame("rest")));
    Animation* animation = Animation::create(2 / 60.0f);
    animation->addFrame(frame("a"));
    animation->addFrame(frame("b"));
    animation->setRestoreOriginalFrame(true);

    sprite->runAction(
        act::sequence(act::repeatForever(act::animate(Animation::create(0.1f))), act::animate(animation)));
    for (int i = 0; i < 4; ++i) {
        stepFrames();
        log.push_back(sprite->getImageName());
    }
    // Names are read after each step. The first frame lasts two sixtieths, so b already shows
    // after the second step, and after the fourth the original is back.
    EXPECT_EQ(log, (Log{"a", "b", "b", "rest"}));
}

}  // namespace
