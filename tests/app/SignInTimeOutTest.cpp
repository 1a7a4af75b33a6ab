#include "app/HeroScene.h"
#include "app/LoadingLayer.h"
#include "app/MainScene.h"
#include "core/PlatformManager.h"
#include "engine/base/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "model/AccountReload.h"
#include "model/PlayerWriter.h"
#include "model/bag/ItemManager.h"
#include "tests/core/NetworkTest.h"

namespace {

/// A platform layer that never gets ready, so that the login scene starts no asset update: its failure, with no web
/// server here, would take the login's toast at any moment.
class UnreadyPlatform : public PlatformManager {
public:
    void login() override {}
    void switchAccount(const std::function<void()>& /*showLoginForm*/) override {}
    bool isPrepared() const override { return false; }
};

class SignInTimeOutTest : public NetworkTest {
protected:
    SignInTimeOutTest() { PlatformManager::setOverride(&platform_); }
    ~SignInTimeOutTest() override { PlatformManager::setOverride(nullptr); }

    UnreadyPlatform platform_;
};

// The server takes the account load that the scene asks for once authorised, and keeps the connection open without a
// word. A load that the scene did not ask for itself, as the game's own reload of the account, is not the sign-in's.
TEST_F(SignInTimeOutTest, ALoadThatGetsNoAnswerSaysSoAndGivesTheMenuBack) {
    net_->dropCommands();  // What earlier tests of this program left queued.
    stage(HeroScene::create());
    LoadingLayer::getInstance()->show(scene(), false);
    net_->isSilent = true;
    sendCommand(commands::kAuthorize);
    net_->isSilent = false;
    EXPECT_EQ(serve(game_, "authorize;0"), "authorize;1001;dev");
    EXPECT_EQ(nextRequest(game_), "loadall;1001;dev");
    Clock::advance(21);
    passes();
    EXPECT_THAT(toasts(), testing::Contains(Configs::getText("tip_connect_time_out")));
    EXPECT_THAT(toasts(), testing::Not(testing::Contains(Configs::getNetRetMessage(-1))));
    EXPECT_EQ(LoadingLayer::getInstance()->getParent(), nullptr);
}

// The game's own reload of the account is answered only once the player has signed out: neither the account's totals
// nor its lists reach the model, which the next sign-in fills. Signing out forgot the account's gold too.
TEST_F(SignInTimeOutTest, AReloadAnsweredAfterSigningOutWritesNothing) {
    net_->dropCommands();
    SpriteFrameCache::getInstance()->addSheet("ui_main_part.plist");
    MainScene::reCreate();
    net_->dropCommands();  // The home page's own loads.
    Player* player = Player::getInstance();
    PlayerWriter(player).setGold(100);
    account::reload();
    EXPECT_EQ(nextRequest(game_), "loadall;1001;dev");

    stage(HeroScene::create());
    std::string user = "loaduser;0;1001;Pi;1;0;60;999999;5";
    for (int field = 8; field <= 29; ++field) user += ";0";
    game_.answer(user + ":loadhero;0;0:loadsoldier;0;0:loadgears;0;0:loadconsumables;0;1;1,4,2");
    deliverReplies();
    EXPECT_EQ(Player::getInstance()->getGold(), 0);
    EXPECT_FALSE(account::isReloading());
    EXPECT_EQ(ItemManager::getInstance()->getItems(kItemConsumable), nullptr);
}

}  // namespace
