/*
 * Checks who hears an event or a touch, in which order, and what happens when listeners change
 * while one is being delivered. Named events are tested first; the touch tests then add nodes that
 * log each phase of a touch, and the menu tests build on those with items that call back. Each
 * fixture extends the one before it, so all share one log.
 */
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class EventTest : public WithLog, public SceneTest {};

TEST_F(EventTest, APayloadIsOnlyReadAsWhatItIs) {
    // The subscription must be kept in a variable, as the listener is gone once its handle is
    // reset. The flag true is not read as the number 1, nor 1 as a flag.
    const Subscription subscription = subscribe("e", [&](Event* event) {
        log.push_back(std::to_string(event->getInteger(-1)) + (event->getFlag() ? " flag" : "") + event->getText() +
                      (event->getObject<Node>() ? " node" : "") + (event->getObject<Scene>() ? " scene" : ""));
    });
    dispatch("e");
    dispatch("e", 1);
    dispatch("e", true);
    dispatch("e", " text");
    dispatch("e", Node::create());
    EXPECT_EQ(log, (Log{"-1", "1", "-1 flag", "-1 text", "-1 node"}));
}

TEST_F(EventTest, NodeListenersHearFrontFirstBetweenTheFixedOnesAndOnlyOnStage) {
    Node* offStage = Node::create();
    offStage->listen("e", note("off stage"));
    offStage->listenAlways("e", note("fixed"));
    stage(Node::create())->listen("e", note("back"));
    stage(Node::create())->listen("e", note("front"));
    Subscription early = subscribe("e", note("early"), -1);
    dispatch("e");
    // Priority -1 comes before the listeners of nodes on stage, and listenAlways after them. The
    // latter is heard from off the stage too, but listen is not.
    EXPECT_EQ(takeLog(), (Log{"early", "front", "back", "fixed"}));

    early.reset();
    // Nothing holds the node off stage, so it dies with this frame and takes its fixed listener
    // along.
    stepFrames();
    dispatch("e");
    EXPECT_EQ(takeLog(), (Log{"front", "back"}));
}

TEST_F(EventTest, DispatchesNestAndListenersMayComeAndGoDuringThem) {
    Node* owner = stage(Node::create());
    Subscription byHandle;
    Subscription once = subscribe("outer", [&] {
        // Drops the very listener that is running. The rest of the body still uses its captures,
        // so the callback has to stay alive until it returns.
        once.reset();
        byHandle.reset();
        owner->removeAllListeners();
        // Added during the dispatch, so it is first heard in the next one.
        scene()->listenAlways("outer", note("added"));
        dispatch("inner");
        log.push_back("outer");
    });
    byHandle = subscribe("outer", note("by handle"));
    owner->listenAlways("outer", note("by node"));
    scene()->listenAlways("inner", [&] {
        EventDispatcher::getInstance()->removeListenersNamed("inner");
        log.push_back("inner");
    });
    scene()->listenAlways("inner", note("by name"));

    dispatch("outer");
    EXPECT_EQ(takeLog(), (Log{"inner", "outer"}));
    dispatch("outer");
    EXPECT_EQ(takeLog(), Log{"added"});
}

class TouchTest : public EventTest {
protected:
    Node* touchable(const std::string& name, Node* parent, int z, bool claims = false, bool swallows = true) {
        Node* node = Node::create();
        parent->addChild(node, z);
        const auto began = [this, name, claims](Touch*) {
            log.push_back(name);
            return claims;
        };
        // Only a touch that began claimed is followed by moved, ended or cancelled, and swallowing
        // takes effect only with a claim.
        node->listenToTouches(
            {began, note(name + " moved"), note(name + " ended"), note(name + " cancelled"), swallows});
        return node;
    }
};

TEST_F(TouchTest, GoesFrontToBackAndGlobalOrderIsNotInherited) {
    Node* raised = touchable("raised", scene(), -5);
    raised->setGlobalZOrder(1);
    touchable("child of raised", raised, 0);
    Node* parent = touchable("parent", scene(), 0);
    touchable("in front", parent, 0)->setVisible(false);
    touchable("behind", parent, -1);
    touchable("later", scene(), 0);
    touchable("overlay", Director::getInstance()->getOverlay(), -9);
    tap({1, 1});
    // The overlay comes first in spite of order -9. The global order lifts raised but not its
    // child, which stays at raised's local -5 and so comes last. Being hidden does not keep a
    // plain node from hearing touches.
    EXPECT_EQ(log, (Log{"overlay", "raised", "later", "in front", "parent", "behind", "child of raised"}));
}

TEST_F(TouchTest, ClaimingAndSwallowingAreSeparate) {
    touchable("covered", scene(), 0, true);
    touchable("swallows", scene(), 1, true);
    touchable("shares", scene(), 2, true, false);
    touchable("declines", scene(), 3, false);
    drag({0, 0}, {9, 9}, 1);
    EXPECT_EQ(takeLog(), (Log{"declines", "shares", "swallows", "shares moved", "swallows moved", "shares ended",
                              "swallows ended"}));

    EventDispatcher::getInstance()->touchBegan({});
    takeLog();
    // Stopping cancels the touches still held, so the end that follows finds no one to tell.
    Director::getInstance()->stopAnimation();
    EventDispatcher::getInstance()->touchEnded({});
    EXPECT_EQ(takeLog(), (Log{"shares cancelled", "swallows cancelled"}));
}

class MenuTest : public TouchTest {
protected:
    MenuItemSprite* item(const char* name) {
        Node* image = Node::create();
        image->setContentSize({40, 20});
        return MenuItemSprite::create(image, Node::create(), note(name));
    }

    // The items are declared before the menu because members are initialised in that order and the
    // menu is built from them.
    MenuItemSprite* left = item("left");
    MenuItemSprite* right = item("right");
    Menu* menu = stage(Menu::create(left, right));
};

TEST_F(MenuTest, AlignsAroundItsPosition) {
    menu->alignItemsHorizontally(10);
    // The menu stands at 160,240. The row is 40 + 10 + 40 = 90 wide, so it starts at 160 - 45 =
    // 115.
    EXPECT_EQ(left->getWorldBoundingBox(), Rect(115, 230, 40, 20));
    menu->alignItemsVertically(-4);
    // A padding of -4 makes the items overlap: 36 in height, so the first one's centre is at 18 -
    // 10 = 8.
    EXPECT_EQ(left->getPosition(), Point(0, 8));
    EXPECT_EQ(right->getPosition(), Point(0, -8));
}

TEST_F(MenuTest, ActivatesTheItemUnderTheFingerWhenItComesUp) {
    menu->alignItemsHorizontally(10);
    EventDispatcher::getInstance()->touchBegan({135, 240});
    EXPECT_TRUE(left->getSelectedImage()->isVisible() && !left->getNormalImage()->isVisible());
    EventDispatcher::getInstance()->cancelTouches();
    EXPECT_TRUE(left->getNormalImage()->isVisible());

    // The first drag ends on no item and calls nothing. The second begins on the left item but
    // ends at the middle of the right one, which is the one called.
    drag({135, 240}, {135, 400});
    drag({135, 240}, {185, 240});
    left->setCallback([this] {
        // Replaces the callback while it runs; it must last to its end, and the new one is called
        // from the next tap on.
        left->setCallback(note("replaced"));
        log.push_back("first");
    });
    tap(left);
    tap(left);
    EXPECT_EQ(log, (Log{"right", "first", "replaced"}));
}

// Two pictures that overlap in their clear margins: the front one takes the overlap, unless each item takes only
// the touches on its own visible part.
TEST_F(MenuTest, AnItemWithATouchAreaTakesOnlyTheTouchesInIt) {
    left->setPosition({0, 0});
    right->setPosition({0, 10});
    tap({160, 245});
    left->setTouchArea(Rect(0, 0, 40, 8));
    right->setTouchArea(Rect(0, 12, 40, 8));
    // The items cover 230 to 250 and 240 to 260 in height. Their areas leave 230 to 238 and 252 to
    // 260, so the tap at 245, which went to the right item before, now reaches neither.
    for (const float y : {245.0F, 234.0F, 256.0F}) tap({160, y});
    EXPECT_EQ(log, (Log{"right", "left", "right"}));
}

TEST_F(MenuTest, LetsTouchesThroughWhenHiddenOrDisabled) {
    menu->alignItemsHorizontally();
    touchable("behind", scene(), -1);
    left->setEnabled(false);
    tap(left);
    scene()->setVisible(false);
    // The item is hidden through its scene and lets the touch pass; the plain node behind still
    // hears it.
    tap(right);
    EXPECT_EQ(log, (Log{"behind", "behind"}));
}

}  // namespace
