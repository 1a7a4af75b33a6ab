/*
 * Drives the network client against two loopback servers and checks what it sends, what its
 * handlers hear and when it gives up. A typical test sends a command, takes the request at a
 * server, writes a reply and lets a few frames pass, after which the shared Ear holds the
 * responses in the order they were handed on. A response of "-1" stands for a command that failed
 * without a usable answer. Time-outs follow the game clock, which the tests move by hand, while
 * bytes travel in real time. The sign-in tests at the end use the same path through
 * PlatformManager.
 */
#include <cstdlib>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MessageBox.h"
#include "model/PlayerWriter.h"
#include "tests/core/NetworkTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NetManagerTest : public NetworkTest {
protected:
    // The names share one Ear, so its list shows the order across commands but not which command a
    // response belonged to.
    void listenTo(std::initializer_list<const char*> names) {
        for (const char* name : names) onReply(name, ear_.get(), &Ear::hear);
    }

    // Moving the clock does nothing by itself; the frames that follow let the client notice it.
    static void wait(double seconds) {
        Clock::advance(seconds);
        passes();
    }

    // Stages a node that claims the touch, taps, and removes the node again. False means that
    // something took the tap first, as the overlay of a pending command does.
    bool touchesGetThrough() {
        bool touched = false;
        Node* button = stage(Node::create(), 5000);
        button->listenToTouches({.began = [&](Touch*) { return touched = true; }});
        tap(Point{10, 10});
        button->removeFromParent();
        return touched;
    }
};

// The user 1001 and the device "dev" come from the fixture. Most game commands carry both,
// checknick carries neither, and register and alterusername carry the device alone. An empty last
// argument still leaves its separator, hence the ";" at the end of battlestart.
TEST_F(NetManagerTest, EachCommandCarriesItsIdsToItsServer) {
    sendCommand(commands::kLoadAll);
    EXPECT_EQ(nextRequest(game_), "loadall;1001;dev");
    sendCommand(commands::kBattleStart, kDungeonElite, 12, "x", int64_t{1} << 40, std::string());
    EXPECT_EQ(nextRequest(game_), "battlestart;1001;dev;2;12;x;1099511627776;");
    sendCommand(commands::kCheckNick, "Ada");
    EXPECT_EQ(nextRequest(game_), "checknick;Ada");
    sendCommand(commands::kLogin, "token");
    EXPECT_EQ(nextRequest(login_), "login;token");
    sendCommand(commands::kRegister, "ada", "secret");
    EXPECT_EQ(nextRequest(login_), "register;dev;ada;secret");
    sendCommand(commands::kAlterUserName, "bea");
    EXPECT_EQ(nextRequest(login_), "alterusername;dev;bea");
}

TEST_F(NetManagerTest, AReplyInPiecesIsJoinedBeforeItIsSplit) {
    listenTo({"summon"});
    sendCommand("summon");
    nextRequest(game_);
    const std::string longField(2500, 'x');
    // The cuts fall inside the command's name and between fields, and the empty field after the
    // code must survive the joining.
    for (const std::string& piece : {std::string("sum"), "mon;0;;" + longField, std::string(";y;")}) {
        game_.write(piece);
        // Gives the bytes time to arrive, so that the pieces are read one by one and not as a
        // single block.
        std::this_thread::sleep_for(5ms);
        passes();
        EXPECT_TRUE(net_->hasRepliesOnTheirWay());
    }
    EXPECT_THAT(ear_->heard, IsEmpty());

    // The length is given because a plain literal would end at its NUL. The colon closes the
    // response, and nothing may be heard for the emptiness after it.
    game_.write({":\0", 2});  // The NUL ends the reply although the connection stays open.
    deliverReplies();
    EXPECT_THAT(ear_->heard, ElementsAre("0;;" + longField + ";y;"));
    EXPECT_TRUE(net_->isSettled());
}

// The command loadall is settled by five companions and no response of its own name. The loadmail
// among them was not asked for and is dropped.
TEST_F(NetManagerTest, OneLoadAllIsAnsweredByFiveResponses) {
    listenTo({"loadall", "loaduser", "loadhero", "loadsoldier", "loadgears", "loadconsumables", "loadmail"});
    sendCommand("loadall");
    serve(game_, "loaduser;0;u:loadhero;0;h:loadmail;0;unasked:loadsoldier;0;s:loadgears;0;g:loadconsumables;0;c");
    // Well past the 21 seconds at which other tests see a time-out, so a "-1" would show up here
    // if loadall or a companion were still pending.
    wait(30);
    EXPECT_THAT(ear_->heard, ElementsAre("0;u", "0;h", "0;s", "0;g", "0;c"));
}

TEST_F(NetManagerTest, RepliesAreHandedOnInTheOrderTheyArrived) {
    listenTo({"buyitem"});
    sendCommand("buyitem", 1);
    nextRequest(game_);
    sendCommand("buyitem", 2);
    nextRequest(game_);
    // The later request is answered first, and its reply has come in before the earlier one is answered at all.
    game_.write({"buyitem;0;second\0", 17});
    // The client closes its end once it has the whole reply. Waiting for that fixes the order of
    // arrival before the other request is answered.
    ASSERT_TRUE(game_.clientHangsUp());
    // With the later connection closed, the next answer goes to the earlier one.
    game_.hangUp();
    game_.answer("buyitem;0;first");
    deliverReplies();
    EXPECT_THAT(ear_->heard, ElementsAre("0;second", "0;first"));
}

// A sign-in whose reply lost some of its parts is no sign-in: none of it is heard, as after a time-out.
TEST_F(NetManagerTest, ALoadThatLostSomeOfItsPartsAnswersNothing) {
    listenTo({"loadall", "loaduser", "loadhero", "loadsoldier", "loadgears", "loadconsumables"});
    sendCommand("loadall");
    serve(game_, "loaduser;0;u:loadhero;0;h:loadsold");
    // One failure stands for the whole load, although loaduser and loadhero arrived intact. The
    // long wait below shows that the unheard companions add no failures of their own.
    EXPECT_THAT(ear_->heard, ElementsAre("-1"));
    EXPECT_TRUE(touchesGetThrough());
    wait(30);
    EXPECT_EQ(ear_->heard.size(), 1);
}

// Settling works both ways: loadall is refused under its own name with code 5, and alterusername
// is answered by its companion register. The names that never came must not time out later.
TEST_F(NetManagerTest, CompanionsDoNotTimeOutOnceTheirCommandIsSettled) {
    listenTo({"loadall", "loaduser", "loadhero", "loadsoldier", "loadgears", "register", "alterusername"});
    sendCommand("loadall");
    serve(game_, "loadall;5");
    sendCommand("alterusername", "bea");
    serve(login_, "register;0");
    EXPECT_TRUE(touchesGetThrough());
    wait(30);
    EXPECT_THAT(ear_->heard, ElementsAre("5", "0"));
}

// A connection that closes before the NUL leaves a cut reply, however whole its text looks: it is heard as a time-out,
// at once, and a silent command's by nobody but "loadall".
TEST_F(NetManagerTest, ACutReplyIsHeardAsATimeOutAtOnce) {
    listenTo({"heroenhance", "loadnews", "loadall", "loaduser", "loadhero", "loadsoldier", "loadgears",
              "loadconsumables", "login"});
    // Sends the bytes without a NUL and closes, which marks the reply as cut.
    const auto cut = [&](std::string_view bytes) {
        nextRequest(game_);
        game_.write(bytes);
        game_.hangUp();
        deliverReplies();
    };
    sendCommand("heroenhance", 4);
    cut("heroenhance;0;4;500");
    EXPECT_THAT(ear_->heard, ElementsAre("-1"));
    EXPECT_TRUE(touchesGetThrough());

    sendSilently("loadnews");
    // Nothing is added to the list for this one: loadnews was sent silently, so its failure stays
    // unheard.
    cut("loadnews;0;x");
    sendSilently("loadall");
    // All five parts look complete, but without the NUL none is handed on. The second "-1" is the
    // failure of loadall, which is reported even when silent.
    cut("loaduser;0;u:loadhero;0;h:loadsoldier;0;s:loadgears;0;g:loadconsumables;0;c");
    EXPECT_THAT(ear_->heard, ElementsAre("-1", "-1"));

    sendCommand("login", "token");
    nextRequest(login_);
    login_.write("login;0;1001;auth");
    login_.hangUp();
    deliverReplies();
    // The failure was already heard at once; the wait checks that the same command does not time
    // out a second time.
    wait(30);
    EXPECT_THAT(ear_->heard, ElementsAre("-1", "-1", "-1"));
}

// The connection that a reply comes on names the request that it answers; companions of its own command aside,
// what else it carries, or carries twice, is dropped.
TEST_F(NetManagerTest, AReplyAnswersOnlyTheCommandThatItsConnectionCarried) {
    listenTo({"loadmail", "getnewmailnum", "loaduser", "loadhero", "loadsoldier", "loadgears", "loadconsumables"});
    sendCommand("loadmail");
    nextRequest(game_);
    sendCommand("getnewmailnum");
    nextRequest(game_);
    // The length 54 is 53 characters and the NUL. The first getnewmailnum settles its command, so
    // the second is a repeat, and loadmail belongs to the other connection.
    game_.write({"getnewmailnum;0;3:loadmail;0;forged:getnewmailnum;0;4\0", 54});
    ASSERT_TRUE(game_.clientHangsUp());
    game_.hangUp();
    game_.answer("loadmail;0;real");
    deliverReplies();
    EXPECT_THAT(ear_->heard, ElementsAre("0;3", "0;real"));

    sendCommand("loadmail");
    nextRequest(game_);
    sendCommand("loadall");
    nextRequest(game_);
    // The companions of loadall pass, while the loadmail between them is dropped even though a
    // loadmail is pending. That one waits for its own connection and gets "0;again".
    game_.write(
        std::string("loaduser;0;u:loadhero;0;h:loadmail;0;forged:loadsoldier;0;s:loadgears;0;g:loadconsumables;0;c") +
        '\0');
    ASSERT_TRUE(game_.clientHangsUp());
    game_.hangUp();
    game_.answer("loadmail;0;again");
    deliverReplies();
    EXPECT_THAT(ear_->heard, ElementsAre("0;3", "0;real", "0;u", "0;h", "0;s", "0;g", "0;c", "0;again"));
}

// A handler that sent a command again can tell the answer of the older one, which may come late, from its own.
TEST_F(NetManagerTest, AHandlerHearsWhichCommandAResponseAnswers) {
    std::vector<std::pair<std::string, uint64_t>> heard;
    // While a handler runs, answering() gives the number that sendSilently returned for the
    // command being answered.
    onReply("summon", ear_.get(),
            [&](const Reply& reply) { heard.emplace_back(joinValues(reply.texts(), ";"), net_->answering()); });
    const uint64_t older = sendSilently("summon", 10, 1);
    nextRequest(game_);
    const uint64_t newer = sendSilently("summon", 1, 1);
    // No frame has passed since the first of the two was queued, so it has not been sent yet, and
    // the repeat gets the same number. The older command differs in its arguments and is already
    // out, so it does not count as the same.
    EXPECT_EQ(sendSilently("summon", 1, 1), newer) << "a repeat of a queued command is that command";
    nextRequest(game_);
    game_.write({"summon;0;newer\0", 15});
    ASSERT_TRUE(game_.clientHangsUp());
    game_.hangUp();
    game_.answer("summon;0;older");
    deliverReplies();
    EXPECT_NE(older, newer);
    EXPECT_THAT(heard, ElementsAre(std::pair{std::string("0;newer"), newer}, std::pair{std::string("0;older"), older}));
    // Outside a handler there is no command being answered, which reads as 0.
    EXPECT_EQ(net_->answering(), 0U);
}

TEST_F(NetManagerTest, ASilentPeerTimesOutOnTheGameClockAndIsHungUpOn) {
    listenTo({"buyitem"});
    sendCommand("buyitem");
    nextRequest(game_);
    // At 20 seconds the command is still pending and its overlay still takes touches. One second
    // more ends it: the failure is heard, the overlay goes, and the connection is closed from the
    // client's side.
    wait(20);
    EXPECT_THAT(ear_->heard, IsEmpty());
    EXPECT_FALSE(touchesGetThrough());

    wait(1);
    EXPECT_THAT(ear_->heard, ElementsAre("-1"));
    EXPECT_TRUE(touchesGetThrough());
    EXPECT_FALSE(net_->hasRepliesOnTheirWay());
    EXPECT_TRUE(game_.clientHangsUp());
}

// Three ways to get no reply at all: the peer closes in the middle of the request, nobody listens
// at the port, and no address is set.
TEST_F(NetManagerTest, BrokenConnectionsEndByThemselvesAndTimeOut) {
    listenTo({"dropped", "refused", "nowhere"});
    // 8 << 20 is 8388608 characters, so that the request cannot leave in one go.
    sendCommand("dropped", std::string(8 << 20, 'x'));  // Still being sent when the peer goes: no SIGPIPE.
    passes();
    ASSERT_TRUE(game_.accept());
    game_.hangUp();
    game_.stopListening();
    sendCommand("refused");
    passes();
    net_->setServerIP("");
    sendCommand("nowhere");
    passes();

    // Unlike a cut reply, a connection that brought nothing is not reported at once. The workers
    // have ended, yet the commands keep waiting for their time-out.
    deliverReplies();
    EXPECT_THAT(ear_->heard, IsEmpty());
    wait(21);
    EXPECT_THAT(ear_->heard, ElementsAre("-1", "-1", "-1"));
}

TEST_F(NetManagerTest, OfSilentCommandsOnlyLoadAllReportsItsTimeOut) {
    listenTo({"loadall", "loaduser", "loadnews", "loadmail"});
    sendSilently("loadnews");
    // Setting the flag makes sendCommand behave like sendSilently for as long as it is set, so no
    // overlay covers the touches below.
    net_->isSilent = true;
    sendCommand("loadmail");
    sendCommand("loadall");
    net_->isSilent = false;
    EXPECT_TRUE(touchesGetThrough());
    passes();
    wait(21);
    EXPECT_THAT(ear_->heard, ElementsAre("-1"));
}

TEST_F(NetManagerTest, APendingCommandIsNotRepeatedUnlessItIsAGuideRecord) {
    sendCommand("buyitem", 1);
    sendCommand("buyitem", 1);
    nextRequest(game_);
    // The second buyitem had the same argument and was still waiting with the first, so a single
    // request reached the server.
    EXPECT_FALSE(game_.hasCaller());

    // Here both copies are sent, each on a connection of its own.
    sendCommand("guiderecord", 3);
    sendCommand("guiderecord", 3);
    EXPECT_EQ(nextRequest(game_), "guiderecord;1001;dev;3");
    EXPECT_EQ(nextRequest(game_), "guiderecord;1001;dev;3");
}

// Four targets listen to the same command, and the first handler changes the list while it is
// being walked. It releases itself and the second target, takes the third off and adds a fourth.
TEST_F(NetManagerTest, HandlersEndWithTheirTargetAndMayChangeDuringADispatch) {
    RefPtr<Ear> first = make<Ear>();
    RefPtr<Ear> doomed = make<Ear>();
    const RefPtr<Ear> removed = make<Ear>();
    const RefPtr<Ear> late = make<Ear>();
    const WeakPtr<Ear> watched = first;
    int doomedCalls = 0;
    onReply("act", first.get(), [&](const Reply&) {
        // This may drop the last outside reference to the target whose handler is running, so the
        // dispatch itself has to keep it alive until the handler returns.
        first.reset();
        doomed.reset();
        EXPECT_TRUE(watched) << "a target lives while its handler runs";
        stopReplies("act", removed);
        // A handler added during a dispatch starts with the next response, so late hears "0;b" but
        // not "0;a".
        onReply("act", late.get(), &Ear::hear);
    });
    onReply("act", doomed.get(), [&](const Reply&) { ++doomedCalls; });
    onReply("act", removed.get(), &Ear::hear);
    // The same target and method given twice are called once for a response.
    listenTo({"act", "act"});

    sendCommand("act");
    serve(game_, "act;0;a");
    sendCommand("act");
    serve(game_, "act;0;b");
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_THAT(removed->heard, IsEmpty());
    EXPECT_THAT(late->heard, ElementsAre("0;b"));
    EXPECT_THAT(ear_->heard, ElementsAre("0;a", "0;b"));
}

TEST_F(NetManagerTest, TheOverlayShowsItsPanelOnlyAfterAMoment) {
    sendCommand("buyitem");
    // The overlay is there as soon as the command is sent, as the newest child of the scene, but
    // still empty. It takes touches before it shows anything.
    const Node* overlay = scene()->getChildren().back();
    step(0.25);
    EXPECT_EQ(overlay->getChildrenCount(), 0);
    // After 0.25 seconds there is no panel, after 0.35 there is one. The next step brings the
    // total to 1 second, when the label has two dots.
    step(0.1);
    ASSERT_EQ(overlay->getChildrenCount(), 1);
    const auto* label = dynamic_cast<Label*>(overlay->getChildren()[0]->getChildren().back().get());
    step(0.65);
    EXPECT_EQ(label->getString(), "Loading . .");
}

// In phase 2 the battle, and in phases 8 and 11 the summon, are answered by the client itself. The
// gold of 77 and the crystals of 300 set here come back in those answers.
TEST_F(NetManagerTest, TheTutorialAnswersItsOwnBattleAndSummons) {
    listenTo({"battleend", "summon"});
    PlayerWriter(Player::getInstance()).setGold(77);
    PlayerWriter(Player::getInstance()).setCrystal(300);
    guide::guiding = true;
    for (const auto& [phase, command] : {std::pair{2, "battleend"}, {8, "summon"}, {11, "summon"}}) {
        guide::phase = guide::phaseNumbered(phase);
        sendCommand(command, 1);
        // A command answered on the spot has no overlay.
        EXPECT_TRUE(touchesGetThrough());
        passes();
    }
    // The summons are free, so they keep the purse as it is.
    EXPECT_THAT(ear_->heard, ElementsAre("0;1001;1;0;120;77;0;1385626696;1;1;0;0;120;0", "0;77;300;1;1,1,1,3;",
                                         "0;77;300;1;0,9,1,2;"));
    EXPECT_FALSE(game_.hasCaller());

    // The phase is still 11, whose own command is summon, so this battleend goes to the server
    // like any other.
    sendCommand("battleend", 1);
    EXPECT_EQ(nextRequest(game_), "battleend;1001;dev;1");
}

TEST_F(NetManagerTest, ATimeOutOrACutReplyInTheTutorialReturnsToTheSceneBelow) {
    listenTo({"buyitem"});
    for (const bool cut : {false, true}) {
        // The pushed scene is the one that the failure must leave; the fixture's scene below it is
        // the one to return to.
        Director::getInstance()->pushScene(Scene::create());
        guide::guiding = true;
        sendCommand("buyitem");
        nextRequest(game_);
        if (cut) {
            game_.write("buyitem;0;1");
            game_.hangUp();
            deliverReplies();
        } else {
            wait(21);
        }
        // During the tutorial the handlers do not even hear the "-1": the message box takes its
        // place, and the tutorial is ended.
        EXPECT_THAT(ear_->heard, IsEmpty()) << cut;
        EXPECT_EQ(Director::getInstance()->getRunningScene(), scene()) << cut;
        ASSERT_TRUE(engine::MessageBox::getCurrent()) << cut;
        EXPECT_EQ(engine::MessageBox::getCurrent()->getText(), Configs::getText("ui_network_problem"));
        EXPECT_FALSE(guide::guiding);
    }
}

// The text for code n is looked up under error_msg_n. Code 4 has an empty text, so the call gives
// false and leaves the toast of code 3 standing.
TEST_F(NetManagerTest, FailureToastsReplaceEachOtherAndAnEmptyTextShowsNone) {
    writeTable("texts", "key;text\nerror_msg_-1;Offline\nerror_msg_3;Too poor\nerror_msg_4;\n");
    EXPECT_TRUE(NetManager::handleErrorMessage(-1));
    EXPECT_TRUE(NetManager::handleErrorMessage(3));
    EXPECT_FALSE(NetManager::handleErrorMessage(4));
    EXPECT_THAT(toasts(), ElementsAre("Too poor"));
}

TEST_F(NetManagerTest, TheProcessExitsPromptlyWithAWorkerStillOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileWaiting = [&] {
        sendCommand("buyitem");
        nextRequest(game_);
        // std::exit destroys static objects but not this test, so its folder has to be removed
        // here.
        std::filesystem::remove_all(folder_.path());
        // If the exit hung on the worker, the alarm would kill the process after 10 seconds, and
        // the expected exit code would be missed.
        alarm(10);
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

class SignInTest : public NetworkTest {
protected:
    static PlatformManager* platform() { return PlatformManager::getInstance(); }
};

// A refusal is passed on with its code, here 3. A success without the code field is heard as "-1"
// and leaves the user at 1001. The third reply is whole, and the next request to the game server
// carries the new user and code.
TEST_F(SignInTest, OnlyAWholeSuccessChangesTheAccount) {
    PlatformManager::addLoginHandler(ear_.get(), &Ear::hear);
    for (const char* reply : {"login;3", "login;0;77"}) {
        platform()->loginToServer("token");
        serve(login_, reply);
        EXPECT_EQ(Player::getInstance()->getUid(), "1001");
    }
    platform()->loginToServer("token");
    serve(login_, "login;0;42;code");
    EXPECT_THAT(ear_->heard, ElementsAre("3", "-1", "0;42;code"));

    platform()->authorise();
    EXPECT_EQ(nextRequest(game_), "authorize;42;dev;code");
}

// A user is a plain decimal number from 1 to 2147483647. One more than that, a sign, a space, a
// leading zero or a trailing letter makes the reply a failure, and neither the user nor the old
// authorisation code is touched.
TEST_F(SignInTest, ASuccessThatNamesNoUserIsAFailedSignIn) {
    PlatformManager::addLoginHandler(ear_.get(), &Ear::hear);
    Player::getInstance()->setAuthCode("old");
    for (const std::string uid : {"-1", "0", "", "2147483648", "99999999999999999999", "12x", "x", "+7", " 7", "007"}) {
        platform()->loginToServer("token");
        serve(login_, "login;0;" + uid + ";code");
        EXPECT_EQ(Player::getInstance()->getUid(), "1001") << uid;
        EXPECT_EQ(Player::getInstance()->getAuthCode(), "old") << uid;
        EXPECT_EQ(ear_->heard.back(), "-1") << uid;
    }
    platform()->loginToServer("token");
    serve(login_, "login;0;2147483647;code");
    EXPECT_EQ(Player::getInstance()->getUid(), "2147483647");
}

TEST_F(SignInTest, OneSignInAtATime) {
    PlatformManager::addLoginHandler(ear_.get(), &Ear::hear);
    platform()->loginToServer("token");
    // Ignored, because a sign-in is under way: the server sees "token" and then "again", but never
    // "other". The reply opens the way for the next attempt.
    platform()->loginToServer("other");
    EXPECT_EQ(serve(login_, "login;0;42;code"), "login;token");
    platform()->loginToServer("again");
    EXPECT_EQ(serve(login_, "login;0;42;newer"), "login;again");
    EXPECT_THAT(ear_->heard, ElementsAre("0;42;code", "0;42;newer"));
}

// With own accounts, the login request carries the device, name and password in place of a token.
// The fixture's destructor sets the platform back.
TEST_F(SignInTest, OwnAccountsSendTheDeviceNameAndPassword) {
    PlatformManager::selectPlatform(PlatformManager::kOwnAccounts);
    Player::getInstance()->setUserName("ada");
    Player::getInstance()->setPassword("secret");
    platform()->preLogin();
    EXPECT_EQ(serve(login_, "login;0;7;code"), "login;dev;ada;secret");
    EXPECT_EQ(Player::getInstance()->getUid(), "7");
}

}  // namespace
