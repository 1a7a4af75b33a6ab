#include <gtest/gtest.h>

#include "app/HeroScene.h"
#include "core/PlatformManager.h"
#include "engine/services/AssetUpdater.h"
#include "engine/services/Http.h"
#include "engine/services/Settings.h"
#include "tests/core/CoreTest.h"

namespace {

namespace settings = engine::settings;

/// A platform layer that is ready only when told.
class WaitingPlatform : public PlatformManager {
public:
    void login() override {}
    void switchAccount(const std::function<void()>& /*showLoginForm*/) override {}
    bool isPrepared() const override { return prepared; }

    bool prepared = false;
};

/// The login scene on a platform layer of the test's own.
class LoginStartTest : public CoreTest {
protected:
    LoginStartTest() {
        PlatformManager::setOverride(&platform_);
        forgetVersion();
    }
    ~LoginStartTest() override {
        // The asset update's request must not outlive the test: a worker may still be loading the HTTP library.
        engine::http::cancelAll();
        PlatformManager::setOverride(nullptr);
    }

    // The asset update stores the client's version first thing, over one that is no number.
    static void forgetVersion() { settings::setString(engine::AssetUpdater::kVersionKey, "none"); }
    static bool updateStarted() { return settings::getString(engine::AssetUpdater::kVersionKey) != "none"; }

    WaitingPlatform platform_;
};

TEST_F(LoginStartTest, APlatformReadyAtOnceStartsTheUpdateAsTheSceneEnters) {
    platform_.prepared = true;
    HeroScene* login = stage(HeroScene::create());
    EXPECT_TRUE(updateStarted());

    // Coming back to the scene, after a logout, starts nothing again.
    forgetVersion();
    login->retain();
    login->removeFromParent();
    stage(login);
    login->release();
    step(0.5);
    EXPECT_FALSE(updateStarted());
}

TEST_F(LoginStartTest, APlatformThatIsNotReadyIsPolledEveryTenthOfASecond) {
    stage(HeroScene::create());
    step(0.25);
    EXPECT_FALSE(updateStarted());

    platform_.prepared = true;
    stepFrames(1);
    EXPECT_FALSE(updateStarted()) << "only the poll looks again";
    step(0.1);
    EXPECT_TRUE(updateStarted());
}

}  // namespace
