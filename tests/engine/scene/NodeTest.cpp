/*
 * Puts scene nodes through transforms, drawing, entry, exit, pausing and removal, and compares
 * what they did with an expected log. Probe nodes write to that log as they enter, leave and are
 * drawn, and note() callbacks add lines for actions, timers and listeners. takeLog() empties the
 * log as it returns it, so a comparison covers only what came after the previous one, and the
 * tests call it once more after staging to drop the entry lines.
 */
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class NodeTest : public WithLog, public SceneTest {
protected:
    Probe<>* probe(const char* name, Node* parent = nullptr, int z = 0) {
        auto* node = make<Probe<>>(&log, name);
        if (parent) parent->addChild(node, z);
        return node;
    }
};

TEST_F(NodeTest, RotatesClockwiseAndScalesAboutItsAnchor) {
    Node* node = stage(Node::create());
    node->setContentSize({20, 10});
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(100, 100);
    node->setRotation(90);
    node->setScaleX(2);
    // The anchor, local (10, 5), lies at (100, 100). Local (20, 5) is 10 to its right, which the
    // scale makes 20 and the clockwise quarter turn points straight down: (100, 80).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distance({100, 80}), 1e-3);
    // The way back: 5 to the right of the anchor is 5 above it before the turn, and the x scale
    // has nothing to act on, which gives (10, 10).
    EXPECT_LT(node->convertToNodeSpace({105, 100}).distance({10, 10}), 1e-3);

    Layer* layer = stage(Layer::create());
    layer->setPosition(10, 0);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 0, 320, 480));
    layer->setScale(0.5f);
    // The position names the corner of the unscaled box, but scaling is about the centre, (170,
    // 240). Half of 320 by 480 around it starts at (170 - 80, 240 - 120).
    EXPECT_EQ(layer->getBoundingBox(), Rect(90, 120, 160, 240));
}

TEST_F(NodeTest, DrawsByLocalOrderWithTiesByInsertion) {
    Node* parent = probe("parent");
    probe("top", parent, 1);
    Node* first = probe("first", parent);
    probe("second", parent);
    probe("behind", parent, -1);
    probe("inside hidden", probe("hidden", parent))->getParent()->setVisible(false);

    Renderer renderer;
    parent->visit(renderer, {});
    // Children below zero are drawn before their parent and the others after it. An invisible node
    // takes its whole subtree with it, so neither "hidden" nor its child appears.
    EXPECT_EQ(takeLog(), (Log{"behind", "parent", "first", "second", "top"}));
    // A changed order counts as a new arrival: "first" joins "top" at 1 and is drawn after it,
    // though it was added later than "top" from the start.
    first->setLocalZOrder(1);
    parent->visit(renderer, {});
    EXPECT_EQ(takeLog(), (Log{"behind", "parent", "second", "top", "first"}));

    // A replacement takes its predecessor's turn, so a picture swapped under a caption stays under it.
    parent->replaceChild(parent->getChildByName("top"), probe("new top"));
    parent->visit(renderer, {});
    EXPECT_EQ(takeLog(), (Log{"behind", "parent", "second", "new top", "first"}));
}

TEST_F(NodeTest, CleanUpStopsDescendantsWhilePlainRemovalOnlyHoldsThem) {
    for (const bool cleanup : {true, false}) {
        const RefPtr<Node> parent = stage(Node::create());
        Node* child = Node::create();
        parent->addChild(child);
        child->runAction(act::after(0.2f, note("action")));
        child->scheduleOnce("timer", note("timer"), 0.2f);
        child->listen("ping", note("listener"));

        // Half of the 0.2 seconds that the action and the timer need passes on stage.
        step(0.1);
        parent->removeFromParent(cleanup);
        step(1);
        dispatch("ping");
        EXPECT_EQ(takeLog(), Log{});

        stage(parent.get());
        // The other half is enough because the second spent off stage did not count. With cleanup
        // both are gone for good, while the listener outlives either kind of removal.
        step(0.1);
        dispatch("ping");
        EXPECT_EQ(takeLog(), (cleanup ? Log{"listener"} : Log{"action", "timer", "listener"}));
        // A parent left on stage would let this pass's listener answer the next pass's ping.
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, PausingHoldsOneNodeAndNotItsChildren) {
    Node* parent = stage(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    parent->runAction(act::call(note("action")));
    parent->scheduleOnce("timer", note("timer"), 0);
    parent->listen("ping", note("listener"));
    child->runAction(act::call(note("child")));

    parent->pauseNode();
    step(1);
    dispatch("ping");
    EXPECT_EQ(takeLog(), Log{"child"});
    parent->resumeNode();
    stepFrames();
    // The ping sent during the pause is lost, not kept for later, whereas the action and the timer
    // resume.
    EXPECT_EQ(takeLog(), (Log{"action", "timer"}));
}

TEST_F(NodeTest, EachNodeEntersOnceWhenTheTreeChangesDuringEntry) {
    Node* parent = Node::create();
    auto* a = probe("a", parent);
    auto* doomed = probe("doomed", parent);
    auto* quitter = probe("quitter", parent);
    Node* unborn = probe("unborn", quitter);
    a->entering = [&] {
        doomed->removeFromParent();
        probe("late", parent);
    };
    quitter->entering = [&] { quitter->removeFromParent(); };

    stage(parent);
    // Hooks run before Base::onEnter(), so "quitter" is gone before its child could enter. "late"
    // enters as it is added, ahead of "quitter", and not again when the parent carries on.
    EXPECT_EQ(takeLog(), (Log{"+a", "+late", "+quitter", "-quitter"}));
    EXPECT_FALSE(quitter->isRunning() || unborn->isRunning());
    EXPECT_EQ(parent->getChildrenCount(), 2);
}

TEST_F(NodeTest, EachNodeLeavesOnceWhenTheTreeChangesDuringExit) {
    Node* parent = stage(Node::create());
    auto* a = probe("a", parent);
    auto* refugee = probe("refugee", parent);
    probe("b", parent);
    a->leaving = [&] {
        parent->removeAllChildren();
        probe("late", parent);
    };
    refugee->leaving = [&] { stage(refugee); };
    takeLog();

    parent->removeFromParent();
    // The refugee is on stage again and leaves once more at the end, when this hook would stage it
    // anew.
    refugee->leaving = nullptr;
    EXPECT_EQ(takeLog(), (Log{"-a", "-refugee", "+refugee", "-b"}));
    EXPECT_EQ(refugee->getParent(), scene());
    EXPECT_FALSE(parent->getChildByName("late")->isRunning());
}

TEST_F(NodeTest, MayRemoveItselfFromAnyCallbackAndLeavesNothingBehind) {
    const size_t objects = Ref::liveCount();
    const size_t listeners = EventDispatcher::getInstance()->getListenerCount();
    // The node is used after its own removal, so whoever runs the callback has to keep node and
    // closure alive until it returns.
    const auto quit = [this](Node* node) {
        return [this, node] {
            node->removeFromParent();
            log.push_back(node->getName());
        };
    };
    Node* nodes[] = {probe("action"), probe("timer"), probe("event"), probe("touch")};
    nodes[0]->runAction(act::repeatForever(act::after(0.05f, quit(nodes[0]))));
    nodes[1]->schedule("quit", quit(nodes[1]), 0.001f);
    nodes[2]->listen("quit", quit(nodes[2]));
    nodes[3]->listenToTouches({.ended = quit(nodes[3])});
    for (Node* node : nodes) stage(node);
    takeLog();

    step(0.2);
    dispatch("quit");
    tap({1, 1});
    stepFrames();
    // The timer is due after 0.001 seconds and the action after 0.05, hence their order. Each
    // "-name" comes first because the removal precedes the push.
    EXPECT_EQ(takeLog(), (Log{"-timer", "timer", "-action", "action", "-event", "event", "-touch", "touch"}));
    EXPECT_EQ(Ref::liveCount(), objects);
    EXPECT_EQ(EventDispatcher::getInstance()->getListenerCount(), listeners);
    EXPECT_EQ(Scheduler::getInstance()->getTimerCount(), 0U);
}

}  // namespace
