/*
 * Checks three parts of the start-up: which server is chosen beforehand, how large the design area
 * is for a given screen, and when the loading overlay runs its continuation. The server's choice
 * depends on stored settings as well as on the list, so its test writes both. The overlay is a
 * shared instance driven by stepped time.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/LoadingLayer.h"
#include "app/login/GameServer.h"
#include "engine/scene/Director.h"
#include "engine/services/Settings.h"
#include "engine/values/Values.h"
#include "tests/core/CoreTest.h"

namespace {

namespace settings = engine::settings;

using LoginRulesTest = CoreTest;

Dictionary* row(const char* name, const char* ip, const char* port) {
    Dictionary* entry = Dictionary::create();
    entry->set("name", String::create(name));
    entry->set("ip", String::create(ip));
    entry->set("port", String::create(port));
    entry->set("serverId", String::create(name));
    return entry;
}

// The address and the port must both match an entry for the recent server to be kept; otherwise
// the first entry is chosen. An empty or null list gives an empty name, even with a recent server
// stored.
TEST_F(LoginRulesTest, TheRecentServerStaysChosenWhileTheListHasItsAddress) {
    Array* servers = Array::create();
    servers->add(row("North", "10.0.0.1", "7001"));
    servers->add(row("South", "10.0.0.2", "7002"));
    struct Case {
        const char* recentIp;
        int recentPort;
        const Array* list;
        const char* chosen;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"", 0, servers, "North"},
             {"10.0.0.2", 7002, servers, "Old South"},
             {"10.0.0.2", 7003, servers, "North"},
             {"10.0.0.9", 7002, servers, "North"},
             {"", 0, Array::create(), ""},
             {"10.0.0.2", 7002, Array::create(), ""},
             {"10.0.0.2", 7002, nullptr, ""},
         }) {
        settings::setString("QOVRRecentServerIP", c.recentIp);
        settings::setInteger("QOVRRecentServerPort", c.recentPort);
        // Differs from the list's "South" on purpose: a match must give the stored name, and the
        // other cases must not show it. All three settings are written for each case, so none
        // carries over.
        settings::setString("QOVRRecentServerName", "Old South");
        EXPECT_EQ(GameServer::preselect(c.list).name, c.chosen) << c.recentIp << ":" << c.recentPort;
    }
}

// The side that would fall short is held at its minimum and the other grows. A frame of 768 by
// 1024 is wider in shape than 320 by 480, so the height stays 480 and the width becomes 480 * 768
// / 1024 = 360. A frame of 720 by 1280 is narrower, so the width stays 320 and the height becomes
// about 569.
TEST(AppDelegate, TheDesignAreaKeepsTheFramesShapeAndShowsAllOf320By480) {
    struct Case {
        Size frame;
        Size design;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{640, 960}, {320, 480}},
             {{768, 1024}, {360, 480}},
             {{720, 1280}, {320, 1280.0f * 320 / 720}},
             {{1080, 1920}, {320, 1920.0f * 320 / 1080}},
             {{960, 640}, {720, 480}},
         }) {
        const Size design = AppDelegate::designSizeFor(c.frame);
        EXPECT_FLOAT_EQ(design.width, c.design.width) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(design.height, c.design.height) << c.frame.width << "x" << c.frame.height;
    }
}

TEST_F(LoginRulesTest, TheOverlayCallsTheContinuationOfALoadOnce) {
    LoadingLayer* overlay = LoadingLayer::getInstance();
    int calls = 0;
    overlay->show(scene(), false);
    overlay->finishLoading([&calls] { ++calls; });
    EXPECT_EQ(calls, 0) << "the overlay stays for a second";
    step(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(overlay->getParent(), nullptr);

    // Hiding again, and a further show and hide, must not run the continuation left from the
    // finished load.
    overlay->hide();
    overlay->show(scene(), false);
    overlay->hide();
    EXPECT_EQ(calls, 1);
}

}  // namespace
