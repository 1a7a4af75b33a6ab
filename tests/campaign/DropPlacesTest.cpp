/*
 * Checks how the places where a resource drops are read from text, and what becomes of open popups
 * when the player taps through to such a place. The second test runs on the real main scene. The
 * fixture builds it around a level 30 player, a content screen asks for the guide, another popup
 * is presented after it, and a tap inside the guide replaces the content. The popup manager, the
 * network manager and the main scene are global, so the fixture's destructor empties them again.
 */
#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "campaign/drops/ResourceDropGuidePopup.h"
#include "campaign/drops/ResourceDropItem.h"
#include "core/NetManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "tests/core/CoreTest.h"
#include "ui/buttons/FixedButton.h"
#include "ui/popup/NormalPopup.h"
#include "ui/popup/PopupManager.h"
#include "ui/screens/ContentView.h"

namespace {

// An entry needs four numbers, of which the first three are type, chapter and stage; [0,1,1] has
// three and is dropped. The written 0 and 1 come out as kDungeonNormal and kDungeonElite.
TEST(DropPlaces, CountTypesFromOneAndSkipShortPlaces) {
    const std::vector<StageId> places = ResourceDropItem::parsePlaces("([0,3,5,20],[0,1,1],[1,2,4,10])");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].type, kDungeonNormal);
    EXPECT_EQ(places[0].place(), (StagePlace{3, 5}));
    EXPECT_EQ(places[1].type, kDungeonElite);
    EXPECT_EQ(places[1].place(), (StagePlace{2, 4}));
    EXPECT_TRUE(ResourceDropItem::parsePlaces("").empty());
}

class DropGuideTest : public CoreTest {
protected:
    DropGuideTest() {
        SpriteFrameCache::getInstance()->addSheet("ui_main_part.plist");
        SpriteFrameCache::getInstance()->addSheet("ui_full_hd.plist");
        PlayerWriter writer(Player::getInstance());
        writer.setLevel(30);
        writer.setNormalChapter(2);
        writer.setNormalStage(1);
        home_ = MainScene::reCreate();
        Director::getInstance()->replaceScene(home_);
        stepFrames(2);
    }
    ~DropGuideTest() override {
        PopupManager::getInstance()->clear();
        NetManager::sharedNetManager()->dropCommands();
        MainScene::destroy();
    }

    /// The way to the first stage that the guide lists.
    static FixedButton* firstWayThere(Node* root) {
        // A row without a button gives null here, and the loop one level up then goes on to the
        // next row.
        if (auto* row = dynamic_cast<ResourceDropItem*>(root)) return findButton(row);
        for (Node* child : root->getChildren()) {
            if (FixedButton* found = firstWayThere(child)) return found;
        }
        return nullptr;
    }
    static FixedButton* findButton(Node* root) {
        if (auto* button = dynamic_cast<FixedButton*>(root)) return button;
        for (Node* child : root->getChildren()) {
            if (FixedButton* found = findButton(child)) return found;
        }
        return nullptr;
    }

    RefPtr<MainScene> home_;
};

// The guide goes down with the roster screen that asked for it, as the campaign takes that screen's place; the popup
// that waited behind the guide must then stay up, unanswered.
TEST_F(DropGuideTest, GoingToAStageClosesTheGuideAndNothingThatWaitedBehindIt) {
    home_->pushContent(kViewAltar);
    stepFrames(2);
    // The test holds both popups itself, so that their state can still be read after they have
    // left the popup manager.
    const RefPtr<ResourceDropGuidePopup> guide = ResourceDropGuidePopup::create(7);
    ContentView::askFrom(home_->getCurrentContent(), guide);
    const RefPtr<NormalPopup> waiting = NormalPopup::create("waiting", true, false);
    waiting->present();
    step(1);
    // The popup presented second has to wait. Without this check the test could pass with nothing
    // queued behind the guide.
    ASSERT_EQ(PopupManager::getInstance()->getCurPop(), guide.get());

    FixedButton* go = firstWayThere(guide);
    ASSERT_TRUE(go);
    tap(go);
    step(1);

    EXPECT_EQ(home_->getCurrentContent()->getViewId(), kViewDungeon);
    EXPECT_TRUE(guide->isClosed());
    EXPECT_FALSE(guide->getParent());
    EXPECT_FALSE(waiting->isClosed());
    EXPECT_EQ(PopupManager::getInstance()->getCurPop(), waiting.get());
    EXPECT_TRUE(waiting->isVisibleInTree());
}

}  // namespace
