#pragma once

#include "core/NetManager.h"
#include "core/PlatformManager.h"
#include "model/Player.h"
#include "tests/core/CoreTest.h"
#include "tests/support/LoopbackServer.h"
#include "tutorial/Guide.h"

/// Writes down the responses that it is given, as "code;field;...".
struct Ear : Ref {
    void hear(const Reply& reply) { heard.push_back(joinValues(reply.texts(), ";")); }
    std::vector<std::string> heard;
};

/// The real network client between a game server and a login server on loopback.
class NetworkTest : public CoreTest {
protected:
    NetworkTest() {
        writeTable("server_list_360", "ip;port\n127.0.0.1;1\n");
        net_ = NetManager::sharedNetManager();
        net_->setServerIP("127.0.0.1");
        net_->setServerPort(game_.port());
        net_->setLoginServerIP("127.0.0.1");
        net_->setLoginServerPort(login_.port());
        Player::getInstance()->setUid("1001");
        Player::getInstance()->setDeviceId("dev");
    }
    ~NetworkTest() override {
        net_->dropCommands();
        PlatformManager::selectPlatform(PlatformManager::kPlatform360);
        guide::guiding = false;
    }

    /// Long enough for a send pass and a receive pass.
    static void passes() { stepFrames(3); }

    /// The next request at a server, without its NUL.
    static std::string nextRequest(LoopbackServer& server) {
        passes();
        std::string request = server.takeRequest();
        EXPECT_TRUE(request.ends_with('\0')) << request;
        if (request.ends_with('\0')) request.pop_back();
        return request;
    }

    void deliverReplies() {
        EXPECT_TRUE(net_->waitForReplies(std::chrono::seconds(10)));
        passes();
    }

    /// Answers the next request, and gives it.
    std::string serve(LoopbackServer& server, const std::string& reply) {
        std::string request = nextRequest(server);
        server.answer(reply);
        deliverReplies();
        return request;
    }

    LoopbackServer game_;
    LoopbackServer login_;
    NetManager* net_ = nullptr;
    RefPtr<Ear> ear_ = make<Ear>();
};
