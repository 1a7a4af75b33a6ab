// The frame of the activities screen, with three activities whose scripts only keep a log of their calls.

#include <fmt/format.h>

#include "core/LuaDelegate.h"
#include "core/NetManager.h"
#include "engine/events/Event.h"
#include "engine/values/Values.h"
#include "features/activities/ActHeadItem.h"
#include "features/activities/ActivitiesLayer.h"
#include "model/Session.h"
#include "model/notices/ActivitiesManager.h"
#include "tests/support/ScriptTest.h"
#include "ui/list/PageView.h"

namespace {

// The order matters: tabs are looked up by position below, so index 0 is activity 7, index 1 is 8
// and index 2 is 9. The records in the constructor spell the same ids out again and have to change
// along with these.
constexpr int kIds[] = {7, 8, 9};

class ActivitiesLayerTest : public ScriptTest {
protected:
    ActivitiesLayerTest() {
        LuaDelegate::register_lua_engine();
        run("calls = {}");
        // For id 7 this writes activities7.lua, whose functions carry the prefix act7_. showAct
        // logs its own number and then the id it was handed, so "show7:7" proves both that the
        // right script ran and that it got the right argument. The files have to exist before
        // loadAllAct() runs.
        for (const int id : kIds) {
            folder().write(fmt::format("activities{}.lua", id), fmt::format(R"(
                function act{0}_isValid() return 1 end
                function act{0}_showAct(manager, layer, id) calls[#calls + 1] = "show{0}:" .. id:getValue() end
                function act{0}_cleanTexture() calls[#calls + 1] = "clean{0}" end
            )",
                                                                            id));
        }
        // The account's activity section: a count and "id,begin,end" records.
        Array* fields = Array::createFromTexts({"0", "3", "7,1,2000000000", "8,1,2000000000", "9,1,2000000000"});
        // The 1 is the index of the count "3" in the fields, past the leading "0"; the three
        // records follow it.
        ActivitiesManager* manager = ActivitiesManager::getInstance();
        manager->prepareActs(fields, 1);
        manager->loadAllAct();
        NetManager::sharedNetManager()->dropCommands();
    }
    ~ActivitiesLayerTest() override { Session::end(); }

    // Joins the log in call order without clearing it; forget() does that by putting a new table
    // in the global that the scripts append to.
    static std::string calls() { return run("return table.concat(calls, ' ')"); }
    static void forget() { run("calls = {}"); }

    // Looks at direct children only and gives a borrowed pointer, or null if the screen has no
    // PageView.
    static PageView* tabsOf(ActivitiesLayer* screen) {
        for (const RefPtr<Node>& child : screen->getChildren()) {
            if (auto* tabs = dynamic_cast<PageView*>(child.get())) return tabs;
        }
        return nullptr;
    }
};

TEST_F(ActivitiesLayerTest, ALeadToTheThirdShowsTheFirstWhileBuildingThenTheThird) {
    ActivitiesLayer* screen = stage(ActivitiesLayer::create());
    screen->showActs(9);
    // Building the screen draws activity 7 first, and the lead to 9 is followed after that, hence
    // two entries.
    EXPECT_EQ(calls(), "show7:7 show9:9");

    PageView* tabs = tabsOf(screen);
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->getItem<ActHeadItem>(0)->isSelected());
    EXPECT_TRUE(tabs->getItem<ActHeadItem>(2)->isSelected());

    // Choosing the chosen tab again asks its script again.
    forget();
    // Index 2 is already selected here, yet "show9:9" is logged again.
    screen->selectHeadItem(tabs->getItem(2));
    screen->selectHeadItem(tabs->getItem(0));
    EXPECT_EQ(calls(), "show9:9 show7:7");

    forget();
    // Frames are stepped before the log is read. Activity 8 is cleaned as well, although it was
    // never shown.
    screen->removeFromParent();
    stepFrames();
    EXPECT_EQ(calls(), "clean7 clean8 clean9");
}

// A script may make the screen without building it; the activity it shows is still asked to draw.
TEST_F(ActivitiesLayerTest, AnUnbuiltScreenStillCallsTheActivitysScript) {
    // Without the building step there is no "show7:7" ahead of the requested activity.
    run("vl.ActivitiesLayer:new():showActs(8)");
    EXPECT_EQ(calls(), "show8:8");
}

TEST_F(ActivitiesLayerTest, ATabsBadgeFollowsItsActivitysCount) {
    ActivitiesLayer* screen = stage(ActivitiesLayer::create());
    ActHeadItem* tab = tabsOf(screen)->getItem<ActHeadItem>(1);
    // A badge is recognised as one more child of the tab, so the count is taken before any update
    // and compared with later ones.
    const auto badges = [tab] { return tab->getChildrenCount(); };
    const int plain = static_cast<int>(badges());

    ActivitiesManager::getInstance()->updateNewCompletedActNum(8, 2);
    EXPECT_EQ(static_cast<int>(badges()), plain + 1);
    // Going from 2 to 1 must not add a second badge; only a count of 0 takes the badge away.
    ActivitiesManager::getInstance()->updateNewCompletedActNum(8, 1);
    EXPECT_EQ(static_cast<int>(badges()), plain + 1);
    ActivitiesManager::getInstance()->updateNewCompletedActNum(8, 0);
    EXPECT_EQ(static_cast<int>(badges()), plain);
}

}  // namespace
