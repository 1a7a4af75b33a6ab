/*
 * Pins down when timers fire, in which order, and when they end. Counter adds a tick count to
 * whatever base it is given, so the same callbacks run on nodes, on plain Ref objects and on a
 * struct that is neither. The tests advance time by seconds or by frames of a sixtieth of a second
 * and then compare counts or the log.
 */
#include "tests/engine/scene/Probe.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class SchedulerTest : public WithLog, public SceneTest {};

template <class Base>
struct Counter : Base {
    void tick() { ++ticks; }
    // Schedules itself from inside its own call on the first two ticks and stops at the third.
    void rearm(float) {
        if (++ticks < 3) Scheduler::getInstance()->scheduleOnce(this, &Counter::rearm, 0);
    }
    int ticks = 0;
};

using CountingNode = Counter<Node>;

TEST_F(SchedulerTest, IntervalsCarryTheirRemainder) {
    struct Case {
        float interval;
        int frames;
        int ticks;
    };
    // 121 frames last 2.017 seconds, which hold 100 whole intervals of 0.02; starting from zero
    // after each tick would give only 60. An interval shorter than a frame fires several times in
    // it, and zero fires once a frame.
    for (const Case& c : {Case{0.02f, 121, 100}, {0.02f, 122, 101}, {0.005f, 3, 10}, {0, 7, 7}, {1, 36000, 600}}) {
        auto* node = stage(make<CountingNode>());
        node->schedule(&CountingNode::tick, c.interval);
        stepFrames(c.frames);
        EXPECT_EQ(node->ticks, c.ticks) << c.interval;
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, FiresInRegistrationOrderAcrossTargets) {
    Node* a = stage(Node::create());
    Node* b = stage(Node::create());
    a->schedule("1", note("1"), 0.1f);
    b->schedule("2", note("2"), 0.1f);
    a->schedule("3", note("3"), 0.1f);
    // The same key replaces the callback but keeps its place in the order, ahead of "2".
    a->schedule("1", note("1 again"), 0.1f);
    step(0.1);
    EXPECT_EQ(log, (Log{"1 again", "2", "3"}));
}

TEST_F(SchedulerTest, SchedulingAgainChangesAnIntervalAndRestartsAOneShot) {
    auto* node = stage(make<CountingNode>());
    node->schedule(&CountingNode::tick, 10);
    node->scheduleOnce("once", note("once"), 2.5f);
    step(2);
    node->schedule(&CountingNode::tick, 0.5f);
    node->scheduleOnce("once", note("once"), 2.5f);
    step(2);
    // Two seconds at 0.5 give four ticks. The fifth comes from the time already waited under the
    // old interval, which counts for one tick and not for four.
    EXPECT_EQ(node->ticks, 5);
    // The restart at 2 seconds moved the one-shot from 2.5 to 4.5, and only 4 have passed.
    EXPECT_EQ(log, Log{});
    step(5);
    EXPECT_EQ(log, Log{"once"});
}

TEST_F(SchedulerTest, AOneShotMayRearmItselfAndZeroMeansTheNextFrame) {
    auto* node = stage(make<CountingNode>());
    node->scheduleOnce(&CountingNode::rearm, 0);
    for (const int expected : {1, 2, 3, 3}) {
        stepFrames();
        EXPECT_EQ(node->ticks, expected);
    }
    EXPECT_FALSE(node->isScheduled(&CountingNode::rearm));
}

TEST_F(SchedulerTest, ACountedTimerWaitsForItsDelayAndThenEnds) {
    auto* node = stage(make<CountingNode>());
    node->schedule(&CountingNode::tick, {.interval = 0.1f, .times = 3, .delay = 1});
    step(1);
    // The first tick falls at the end of the delay itself, not one interval later.
    EXPECT_EQ(node->ticks, 1);
    step(5);
    EXPECT_EQ(node->ticks, 3);
}

TEST_F(SchedulerTest, OnlyNodesWaitForTheStageAndTimersEndWithTheirTarget) {
    struct Plain {};
    Counter<Plain> plain;
    RefPtr<Counter<Ref>> object = make<Counter<Ref>>();
    const RefPtr<CountingNode> waiting = make<CountingNode>();
    const RefPtr<CountingNode> eager = make<CountingNode>();
    Scheduler* scheduler = Scheduler::getInstance();
    scheduler->schedule(&plain, &Counter<Plain>::tick);
    scheduler->schedule(object.get(), &Counter<Ref>::tick);
    waiting->schedule(&CountingNode::tick);
    eager->schedule(&CountingNode::tick, {.runsOffStage = true});

    stepFrames(2);
    EXPECT_EQ((std::vector{plain.ticks, object->ticks, waiting->ticks, eager->ticks}), (std::vector{2, 2, 0, 2}));
    object.reset();
    scheduler->unschedule(&plain, &Counter<Plain>::tick);
    stepFrames();
    EXPECT_EQ(plain.ticks, 2);
    // The object's timer went with the object, and plain's was ended by hand since its base cannot
    // do that. The two nodes' timers remain, including the one still waiting for the stage.
    EXPECT_EQ(scheduler->getTimerCount(), 2U);
}

}  // namespace
