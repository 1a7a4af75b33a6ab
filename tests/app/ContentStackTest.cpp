// The home scene's way between its screens.

#include "app/HomeContent.h"
#include "app/MainScene.h"
#include "core/NetManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "tests/core/CoreTest.h"
#include "ui/screens/ContentView.h"

namespace {

class ContentStackTest : public CoreTest {
protected:
    ContentStackTest() {
        SpriteFrameCache::getInstance()->addSheet("ui_main_part.plist");
        PlayerWriter(Player::getInstance()).setLevel(30);
        home_ = MainScene::reCreate();
        Director::getInstance()->replaceScene(home_);
        stepFrames(2);
    }
    ~ContentStackTest() override {
        NetManager::sharedNetManager()->dropCommands();
        MainScene::destroy();
    }

    int shown() const { return home_->getCurrentContent()->getViewId(); }
    bool onScreen(int view) const {
        const ContentView* content = home_->findContent(view);
        return content && content->getParent();
    }

    RefPtr<MainScene> home_;
};

TEST_F(ContentStackTest, BackHomeAlwaysEndsOnTheHomePage) {
    home_->pushContent(kViewGear);
    home_->pushContent(kViewMaterial);
    EXPECT_EQ(shown(), kViewMaterial);
    home_->popContent();
    EXPECT_EQ(shown(), kViewGear);
    EXPECT_TRUE(onScreen(kViewGear));
    home_->showHome();
    EXPECT_EQ(shown(), kViewHome);
    EXPECT_TRUE(onScreen(kViewHome));
    EXPECT_FALSE(onScreen(kViewGear));

    // The home page opened from another screen, and that screen popped back: the home page is then nowhere in the
    // stack, and going home must still lead there rather than to an empty area.
    home_->pushContent(kViewGear);
    home_->pushContent(kViewHome);
    home_->popContent();
    EXPECT_EQ(shown(), kViewGear);
    home_->showHome();
    EXPECT_EQ(shown(), kViewHome);
    EXPECT_TRUE(onScreen(kViewHome));
    EXPECT_FALSE(onScreen(kViewGear));
}

}  // namespace
