/*
 * Checks when the Director changes scenes, what happens to the actions and positions of those that
 * leave, and how the design size follows the frame. Each Probe scene logs a plus and its name on
 * entering and a minus on leaving, so the log gives the order of the whole change.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class DirectorTest : public WithLog, public SceneTest {
protected:
    Director& director = *Director::getInstance();
    RefPtr<Scene> home = make<Probe<Scene>>(&log, "home");
    RefPtr<Scene> battle = make<Probe<Scene>>(&log, "battle");
};

TEST_F(DirectorTest, ChangesScenesAtTheEndOfTheFrameAndCleansUpOnlyThoseThatLeaveTheStack) {
    director.replaceScene(home);
    // The request only takes effect at the end of the frame, so the fixture's scene still runs
    // here.
    EXPECT_EQ(director.getRunningScene(), scene());
    stepFrames();
    home->runAction(act::after(1, note("home action")));
    battle->runAction(act::after(5, note("battle action")));
    director.pushScene(battle);
    step(2);
    director.popScene();
    // Only home is left for this second pop, and it stays.
    director.popScene();
    step(2);
    // The home action waits while battle is on top and fires after home's return; battle's is
    // dropped, since that scene left the stack.
    EXPECT_EQ(log, (Log{"+home", "-home", "+battle", "-battle", "+home", "home action"}));
    EXPECT_EQ(battle->getNumberOfRunningActions(), 0);
}

TEST_F(DirectorTest, ASlideShowsBothScenesAndLetsOnlyTheOverlayBeTouched) {
    director.replaceScene(home);
    stepFrames();
    battle->listenToTouches({.ended = note("battle touched")});
    director.getOverlay()->listenToTouches({.ended = note("overlay touched"), .swallows = false});
    director.replaceScene(battle, Transition::slideInFromRight(0.1f));
    takeLog();

    // Three of the slide's six frames: both scenes are on stage, one width of 320 apart.
    stepFrames(3);
    EXPECT_LT(home->getPositionX(), 0);
    EXPECT_NEAR(battle->getPositionX() - home->getPositionX(), 320, 1e-3);
    tap({300, 10});
    EXPECT_EQ(takeLog(), (Log{"+battle", "overlay touched"}));

    stepFrames(4);
    tap({300, 10});
    EXPECT_EQ(takeLog(), (Log{"-home", "overlay touched", "battle touched"}));
    EXPECT_EQ(home->getPosition(), Point());
    EXPECT_EQ(battle->getPosition(), Point());
}

TEST_F(DirectorTest, CanTurnBackInTheMiddleOfASlide) {
    director.replaceScene(home);
    stepFrames();
    director.replaceScene(battle, Transition::slideInFromRight(0.1f));
    stepFrames(2);
    // Set before the turn back makes home leave and enter again; the action must survive that, as
    // home is also the scene to come.
    home->runAction(act::after(0.5f, note("action")));
    director.replaceScene(home, Transition::slideInFromLeft(0.1f));
    step(1);
    EXPECT_EQ(log, (Log{"+home", "+battle", "-home", "+home", "-battle", "action"}));
    EXPECT_EQ(home->getPosition(), Point());
}

TEST_F(DirectorTest, TheDesignHeightFollowsTheFrame) {
    director.setFrameSize({720, 1280});
    director.setDesignSize({320, 480});
    EXPECT_NEAR(winSize().height, 568.889, 1e-3);
    director.setFrameSize({1000, 1100});
    director.setDesignSize({480.0f * 1000 / 1100, 480});
    // Compared exactly: the fraction in the width may leave no rounding rest in the height.
    EXPECT_EQ(winSize().height, 480);
}

}  // namespace
