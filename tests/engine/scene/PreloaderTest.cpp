#include <chrono>
#include <mutex>
#include <thread>

#include "engine/render/Gpu.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Preloader.h"
#include "engine/services/Files.h"
#include "engine/values/Dictionary.h"
#include "engine/values/PropertyList.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace engine::color;

namespace {

class PreloaderTest : public PixelTest {
protected:
    PreloaderTest() {
        window();
        files::setAssetReadObserver([this](files::AssetKind, std::string_view path) {
            const std::scoped_lock lock(mutex_);
            reads_.emplace_back(path.substr(path.rfind('/') + 1));
        });
        folder().write("sheet.plist",
                       "<plist><dict><key>frames</key><dict><key>red.png</key><dict><key>frame</key>"
                       "<string>{{0,0},{20,20}}</string></dict></dict><key>metadata</key><dict>"
                       "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");
        saveImage("sheet.png", Image(20, 20, kRed));
        saveImage("picture.png", Image(20, 20, kGreen));
    }

    ~PreloaderTest() override {
        files::setAssetReadObserver({});
        Gpu::getCurrent()->setReloadableBudget(Gpu::kDefaultReloadableBudget);
        Gpu::getCurrent()->setScreenCeiling(Gpu::kDefaultScreenCeiling);
    }

    std::vector<std::string> takeReads() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(reads_, {});
    }

    /// Slides a new scene in over a second, as a battle comes, and gives it.
    static Scene* slideIn() {
        Scene* next = Scene::create();
        Director::getInstance()->replaceScene(next, Transition::slideInFromRight(1));
        return next;
    }

    /// What the new scene shows once the sheet and the picture are in use.
    static void show(Scene* scene) {
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSheet("sheet.plist"));
        Sprite* fromSheet = Sprite::createWithFrameName("red.png");
        Sprite* picture = Sprite::create("picture.png");
        fromSheet->setPosition(10, 10);
        picture->setPosition(40, 10);
        scene->addChild(fromSheet);
        scene->addChild(picture);
    }

    std::mutex mutex_;
    std::vector<std::string> reads_;
};

TEST_F(PreloaderTest, WhatIsHeldIsReadDuringTheTransitionAndNeverAfterIt) {
    Preloader preloader;
    preloader.addSheet("sheet.plist");
    preloader.addImage("picture.png");
    Scene* next = slideIn();
    preloader.start();
    stepFrames();
    EXPECT_TRUE(Director::getInstance()->isInTransition());
    step(1);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    EXPECT_TRUE(preloader.isDone());
    auto reads = takeReads();
    std::ranges::sort(reads);
    EXPECT_EQ(reads, (std::vector<std::string>{"picture.png", "sheet.plist", "sheet.png"}));

    // Neither the budget nor the time since they were last drawn lets them go while they are held.
    Gpu::getCurrent()->setReloadableBudget(0);
    Gpu::getCurrent()->setScreenCeiling(0);
    show(next);
    render();
    for (Node* child : next->getChildren()) child->setVisible(false);
    step(3);
    Director::getInstance()->markNewScreen();
    render();
    for (Node* child : next->getChildren()) child->setVisible(true);
    render();
    EXPECT_TRUE(shows({10, 10}, kRed));
    EXPECT_TRUE(shows({40, 10}, kGreen));
    EXPECT_TRUE(takeReads().empty());

    // Once let go, they are the budget's again: a sheet that a later screen adds is read anew, and so are pictures.
    preloader.clear();
    SpriteFrameCache::getInstance()->removeSheet("sheet.plist");
    next->removeAllChildren();
    render();
    show(next);
    render();
    EXPECT_FALSE(takeReads().empty());
}

// Pictures that wait to be asked for are read during the transition but stay out of the driver; once asked for they
// are handed on from the bytes held, a large one over several frames, and one drawn before then is decoded from those
// bytes too. Neither reads a file.
TEST_F(PreloaderTest, PicturesThatWaitAreReadDuringTheTransitionAndHandedOnFromMemoryWhenAsked) {
    saveImage("later.png", Image(1024, 600, kBlue));
    saveImage("drawn.png", Image(20, 20, kYellow));
    Preloader preloader(Preloader::Handing::kWhenAsked);
    preloader.addImage("later.png");
    preloader.addImage("drawn.png");
    Scene* next = slideIn();
    preloader.start();
    step(1.5);
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    EXPECT_TRUE(preloader.isDone());
    auto reads = takeReads();
    std::ranges::sort(reads);
    EXPECT_EQ(reads, (std::vector<std::string>{"drawn.png", "later.png"}));
    Texture* later = TextureCache::getInstance()->getTexture("later.png");
    Texture* drawn = TextureCache::getInstance()->getTexture("drawn.png");
    ASSERT_TRUE(later && drawn);
    EXPECT_FALSE(later->isHeldBy(*Gpu::getCurrent()));
    EXPECT_FALSE(drawn->isHeldBy(*Gpu::getCurrent()));

    Sprite* early = Sprite::createWithTexture(drawn);
    early->setPosition(40, 10);
    next->addChild(early);
    render();
    EXPECT_TRUE(shows({40, 10}, kYellow));

    preloader.deliver();
    EXPECT_FALSE(preloader.isDone());
    // The workers take real time.
    for (int frame = 0; frame < 500 && !preloader.isDone(); ++frame) {
        stepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(preloader.isDone());
    EXPECT_TRUE(later->isHeldBy(*Gpu::getCurrent()));
    Sprite* sprite = Sprite::createWithTexture(later);
    sprite->setPosition(10, 10);
    next->addChild(sprite);
    Gpu::getCurrent()->setReloadableBudget(0);
    Gpu::getCurrent()->setScreenCeiling(0);
    render();
    EXPECT_TRUE(shows({10, 10}, kBlue));
    EXPECT_TRUE(takeReads().empty());
    preloader.clear();
}

// While the screen runs, the pictures asked for share one frame's part between them: two that are ready at once go to
// the driver in two frames, not both in the first.
TEST_F(PreloaderTest, PicturesHandedOnWhileTheScreenRunsShareEachFramesPart) {
    saveImage("first.png", Image(1024, 1024, kBlue));
    saveImage("second.png", Image(1024, 1024, kYellow));
    Preloader preloader(Preloader::Handing::kWhenAsked);
    preloader.addImage("first.png");
    preloader.addImage("second.png");
    slideIn();
    preloader.start();
    step(1.5);
    ASSERT_TRUE(preloader.isDone());
    Texture* first = TextureCache::getInstance()->getTexture("first.png");
    Texture* second = TextureCache::getInstance()->getTexture("second.png");
    ASSERT_TRUE(first && second);

    preloader.deliver();
    stepFrames();  // Both are decoded on workers from here on.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto held = [&] {
        return static_cast<int>(first->isHeldBy(*Gpu::getCurrent())) + second->isHeldBy(*Gpu::getCurrent());
    };
    ASSERT_EQ(held(), 0);
    stepFrames();
    EXPECT_EQ(held(), 1);
    stepFrames();
    EXPECT_EQ(held(), 2);
    EXPECT_TRUE(preloader.isDone());
    preloader.clear();
}

// A picture that an earlier screen drew and the budget then let go is handed on in parts all the same: every row of
// it reaches the driver, the last part as well as the first.
TEST_F(PreloaderTest, APictureThatTheBudgetLetGoIsHandedOnWholeOverSeveralFrames) {
    Image wide(2048, 600, kBlue);
    for (int y = 300; y < 600; ++y) {
        for (int x = 0; x < 2048; ++x) wide.at(x, y) = kYellow;
    }
    saveImage("wide.png", wide);
    Gpu* gpu = Gpu::getCurrent();
    Scene* earlier = slideIn();
    step(1.5);
    Sprite* shown = Sprite::create("wide.png");
    ASSERT_TRUE(shown);
    earlier->addChild(shown);
    render();
    Texture* texture = shown->getTexture();
    ASSERT_TRUE(texture->isHeldBy(*gpu));
    earlier->removeAllChildren();
    step(3);
    Director::getInstance()->markNewScreen();
    gpu->setReloadableBudget(0);
    render();
    ASSERT_FALSE(texture->isHeldBy(*gpu));
    gpu->setReloadableBudget(Gpu::kDefaultReloadableBudget);

    Preloader preloader(Preloader::Handing::kWhenAsked);
    preloader.addImage("wide.png");
    Scene* next = slideIn();
    preloader.start();
    step(1.5);
    ASSERT_TRUE(preloader.isDone());
    takeReads();
    preloader.deliver();
    for (int frame = 0; frame < 500 && !preloader.isDone(); ++frame) {
        stepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(preloader.isDone());
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    next->addChild(sprite);
    render();
    EXPECT_TRUE(shows({10, 290}, kBlue));
    EXPECT_TRUE(shows({10, 10}, kYellow));
    EXPECT_TRUE(takeReads().empty());
    preloader.clear();
}

TEST_F(PreloaderTest, WithoutATransitionEverythingIsReadAtOnceAndMissingFilesAreLeftToWhoeverAsks) {
    const LogCapture log;
    Preloader preloader;
    preloader.addSheet("sheet.plist");
    preloader.addSheet("none.plist");
    preloader.addImage("none.png");
    preloader.addSound("none.mp3");
    preloader.addMusic("none.mp3");
    preloader.addSkeleton("none.json", "none.atlas", 1);
    preloader.start();
    stepFrames();
    EXPECT_TRUE(preloader.isDone());
    EXPECT_EQ(takeReads().size(), 2U);  // The sheet and its image.
    EXPECT_EQ(log.count(), 0);
}

// A layout that a screen builds later, such as a battle's result, is read once while the screen comes; building it
// then parses the bytes held, whatever the file holds by then, until the preloader lets go.
TEST_F(PreloaderTest, ALayoutIsReadOnceAndBuiltFromMemoryWhileHeld) {
    const auto layout = [](const char* title) {
        return fmt::format("<plist><dict><key>title</key><string>{}</string></dict></plist>", title);
    };
    const auto title = [] {
        const auto* root = dynamic_cast<Dictionary*>(plist::read("layout.plist"));
        return root ? root->text("title") : std::string("none");
    };
    folder().write("layout.plist", layout("held"));
    Preloader preloader;
    Preloader second;
    preloader.addPropertyList("layout.plist");
    second.addPropertyList("layout.plist");
    preloader.addPropertyList("none.plist");
    EXPECT_EQ(takeReads(), (std::vector<std::string>{"layout.plist"}));

    folder().write("layout.plist", layout("changed"));
    EXPECT_EQ(title(), "held");
    EXPECT_EQ(title(), "held");
    preloader.clear();
    EXPECT_EQ(title(), "held");  // The second still holds it.
    EXPECT_TRUE(takeReads().empty());

    second.clear();
    EXPECT_EQ(title(), "changed");
    EXPECT_EQ(takeReads(), (std::vector<std::string>{"layout.plist"}));
}

// Pixels decoded ahead wait for the frame that shows them while their screen lasts; once a screen has passed without
// showing them, they go, and the picture is read again if it is ever drawn.
TEST_F(PreloaderTest, PixelsDecodedAheadGoOnceAScreenHasPassedWithoutShowingThem) {
    saveImage("soon.png", Image(20, 20, kBlue));
    saveImage("never.png", Image(20, 20, kYellow));
    Scene* here = slideIn();
    step(1.5);
    const auto decodedAhead = [](const char* file) {
        TextureCache::getInstance()->preload(file);
        return RefPtr<Sprite>(Sprite::create(file));
    };
    const RefPtr<Sprite> soon = decodedAhead("soon.png");
    const RefPtr<Sprite> never = decodedAhead("never.png");
    ASSERT_TRUE(soon && never);
    takeReads();

    step(0.1);
    Director::getInstance()->markNewScreen();
    soon->setPosition(10, 10);
    here->addChild(soon);
    render();
    EXPECT_TRUE(shows({10, 10}, kBlue));
    EXPECT_TRUE(takeReads().empty());

    step(0.1);
    Director::getInstance()->markNewScreen();
    never->setPosition(40, 10);
    here->addChild(never);
    render();
    EXPECT_TRUE(shows({40, 10}, kYellow));
    EXPECT_EQ(takeReads(), (std::vector<std::string>{"never.png"}));
}

}  // namespace
