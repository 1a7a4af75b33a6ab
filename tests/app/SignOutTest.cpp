#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppDelegate.h"
#include "app/HeroScene.h"
#include "app/LoadingLayer.h"
#include "app/MainScene.h"
#include "core/Events.h"
#include "core/PlatformManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "model/AccountReload.h"
#include "model/Player.h"
#include "model/PlayerWriter.h"
#include "model/RosterManager.h"
#include "model/bag/GearManager.h"
#include "model/bag/ItemManager.h"
#include "model/notices/ActivitiesManager.h"
#include "model/notices/NewSignManager.h"
#include "model/progress/StageRecordManager.h"
#include "model/social/FriendManager.h"
#include "model/social/MailManager.h"
#include "model/social/RankManager.h"
#include "tests/core/NetworkTest.h"
#include "tutorial/GuideManager.h"

namespace {

/// A platform layer that never gets ready, so that the login scene starts no asset update.
class UnreadyPlatform : public PlatformManager {
public:
    void login() override {}
    void switchAccount(const std::function<void()>& /*showLoginForm*/) override {}
    bool isPrepared() const override { return false; }
};

/// The replies that the game gets in the server's stead, by command.
std::map<std::string, std::string, std::less<>> answers;

std::optional<std::string> answer(std::string_view command) {
    const auto found = answers.find(command);
    if (found == answers.end()) return std::nullopt;
    return found->second;
}

/// The account's answer to "loadall": the player's figures from its level to the server's time, its progress (the
/// stage records, the energy purchases, the team and the activities), then its lists.
std::string account(int uid, const std::string& nickname, const std::string& totals, const std::string& progress,
                    const std::string& lists) {
    std::string user = "loaduser;0;" + std::to_string(uid) + ";" + nickname + ";" + totals;
    // Field 25 is the tutorial's record: past its end.
    for (int field = 19; field <= 26; ++field) user += field == 25 ? ";99" : ";0";
    return user + ";" + progress + ":" + lists;
}

class SignOutTest : public NetworkTest {
protected:
    static constexpr int kMostCalls = 40;

    SignOutTest() {
        PlatformManager::setOverride(&platform_);
        NetManager::setStandIn(&answer);
        net_->dropCommands();
        SpriteFrameCache::getInstance()->addSheet("ui_main_part.plist");
        stage(HeroScene::create());
    }
    ~SignOutTest() override {
        answers.clear();
        MainScene::destroy();
        AppDelegate::installHooks();
        PlatformManager::setOverride(nullptr);
    }

    /// Signs in as the platform's account `uid`: authorised, the server answers the account's load, and the home scene
    /// is shown. What the home page of an account before asked for is hung up on.
    void signIn(int uid, const std::string& loaded) {
        Player::getInstance()->setUid(std::to_string(uid));
        answers["authorize"] = "authorize;0";
        sendCommand(commands::kAuthorize);
        const std::string load = "loadall;" + std::to_string(uid) + ";dev";
        for (int call = 0; call < kMostCalls; ++call) {
            passes();
            if (game_.takeRequest() == load + '\0') break;
            game_.hangUp();
        }
        game_.answer(loaded);
        deliverReplies();
        ASSERT_NE(MainScene::findInstance(), nullptr);
        ASSERT_EQ(Player::getInstance()->getUid(), std::to_string(uid));
    }

    /// Has each cache ask for its list, which the stand-in answers.
    void loadTheRest() {
        answers["loadfriend"] = "loadfriend;0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2";
        answers["loadfriendreq"] = "loadfriendreq;0;1;31,Bo,9,2,700,1400,2,8,4";
        answers["loadmail"] = "loadmail;0;1;12,0,hello,0,5000,1";
        answers["trialrank"] = "trialrank;0;1;1001,Pi,9,5,100,1,3,2";
        answers["loadnewtip"] = "loadnewtip;0;5";
        answers["loadteam"] = "loadteam;0;1;101,1,11,0,0,0,0";
        FriendManager::getInstance()->getFriends();
        FriendManager::getInstance()->getFriendRequests();
        MailManager::getInstance()->loadMails();
        RankManager::getInstance()->loadRanks(kRankTrial);
        NewSignManager::getInstance()->update();
        RosterManager::getInstance()->loadTeams();
        stepFrames(3);
        PlayerWriter().setHonorExcStatus(5, 1, 2);
        // Asked for again, and never answered while this account is signed in.
        account::reload();
    }

    UnreadyPlatform platform_;
};

// What one account left in the mirror and in each cache is gone when another signs in after it: the sign-out ends the
// account's session, whose answers still on their way go with it.
TEST_F(SignOutTest, SigningOutAndInAsAnotherAccountLeavesNothingOfTheFirst) {
    const std::string first =
        account(1001, "Pi", "9;40;60;777;55;8;8;10;0;1;11;1;2;1;1;1700000000", "1,3,0,0,3;0;101;1;9,1800000000",
                "loadhero;0;1;1,0,1,0,1,2,1,1,1,0:loadsoldier;0;1;11,0,1,0,1,1,0:"
                "loadgears;0;1;71,1,0,1:loadconsumables;0;1;1,4,2");
    signIn(1001, first);
    loadTheRest();
    Player* player = Player::getInstance();
    ASSERT_EQ(player->getGold(), 777);
    ASSERT_EQ(player->getVIP(), 8);
    ASSERT_NE(player->getHeros()->count(), 0U);
    ASSERT_NE(player->getSoldiers()->count(), 0U);
    ASSERT_NE(player->getHeroOfTeam(0), nullptr);
    ASSERT_EQ(player->getHonorExcStatus(5), std::pair(1, 2));
    ASSERT_EQ(ItemManager::getInstance()->getConsumableCount(1), 4);
    ASSERT_NE(GearManager::getInstance()->cachedGears()->count(), 0U);
    ASSERT_NE(FriendManager::getInstance()->cachedFriends(), nullptr);
    ASSERT_NE(FriendManager::getInstance()->cachedFriendRequests(), nullptr);
    ASSERT_NE(MailManager::getInstance()->cachedMails(), nullptr);
    ASSERT_NE(RankManager::getInstance()->getRank(kRankTrial), nullptr);
    ASSERT_TRUE(NewSignManager::getInstance()->getStateByType(0));
    ASSERT_EQ(StageRecordManager::getInstance()->getStageStar(1, 1, 3), 3);
    ASSERT_NE(ActivitiesManager::getInstance()->getActs(9), nullptr);
    ASSERT_TRUE(account::isReloading());
    GuideManager::localRecord() = 809;

    // Out through the options' "sign out", which takes the player back to the login scene.
    dispatch(events::kUnlogin);
    stepFrames(3);
    ASSERT_EQ(MainScene::findInstance(), nullptr);
    answers.clear();
    signIn(1002, account(1002, "Bo", "1;0;30;5;0;0;0;0;0;0;0;1;1;1;1;1700000000", "0;0;0",
                         "loadhero;0;0:loadsoldier;0;0:"
                         "loadgears;0;0:loadconsumables;0;0"));

    player = Player::getInstance();
    EXPECT_EQ(player->getNickname(), "Bo");
    EXPECT_EQ(player->getGold(), 5);
    EXPECT_EQ(player->getVIP(), 0);
    EXPECT_EQ(player->getHeros()->count(), 0U);
    EXPECT_EQ(player->getSoldiers()->count(), 0U);
    EXPECT_EQ(player->getHeroOfTeam(0), nullptr);
    EXPECT_EQ(player->getHonorExcStatus(5), std::pair(0, 0));
    EXPECT_EQ(player->getTrialRanking(), -1);
    EXPECT_EQ(ItemManager::getInstance()->getConsumableCount(1), 0);
    EXPECT_EQ(GearManager::getInstance()->cachedGears()->count(), 0U);
    EXPECT_EQ(FriendManager::getInstance()->cachedFriends(), nullptr);
    EXPECT_EQ(FriendManager::getInstance()->cachedFriendRequests(), nullptr);
    EXPECT_EQ(MailManager::getInstance()->cachedMails(), nullptr);
    EXPECT_EQ(RankManager::getInstance()->getRank(kRankTrial), nullptr);
    EXPECT_FALSE(NewSignManager::getInstance()->getStateByType(0));
    EXPECT_EQ(StageRecordManager::getInstance()->getStageStar(1, 1, 3), 0);
    EXPECT_EQ(ActivitiesManager::getInstance()->getActs(9), nullptr);
    EXPECT_FALSE(account::isReloading());
    EXPECT_EQ(GuideManager::localRecord(), 0);
}

}  // namespace
