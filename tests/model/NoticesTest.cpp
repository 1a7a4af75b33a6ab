/*
 * Feeds made-up server replies to the managers for news, badges and activities, and checks what
 * they show, announce and ask for next. Most replies travel the whole way through answer() or
 * receive(), while some are handed straight to a manager's method to test its parsing alone. The
 * activity tests also write Lua scripts into the test folder, since a script decides whether its
 * activity is on. Those tests register the Lua engine first and prepare the list of activities
 * before they load it.
 */
#include "core/Configs.h"
#include "core/Events.h"
#include "core/GameTypes.h"
#include "core/LuaDelegate.h"
#include "core/Reply.h"
#include "engine/scene/Node.h"
#include "engine/services/AssetUpdater.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Package.h"
#include "engine/services/Settings.h"
#include "model/notices/ActReward.h"
#include "model/notices/ActivitiesManager.h"
#include "model/notices/NewSignManager.h"
#include "model/notices/NewsManager.h"
#include "tests/model/ModelTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Zip.h"

namespace {

using NoticesTest = ModelTest;

// The time in each request is that of the newest record taken so far, here 1705320009 from Ada
// after the first reply.
TEST_F(NoticesTest, FindsShowNewestFirstOnSevenStrips) {
    const RefPtr<NewsManager> news = construct<NewsManager>();
    EXPECT_EQ(news->getCurrentNews()->getWidth(), 220);

    news->loadDynamicNews();
    EXPECT_EQ(answer("loadnews;0;3;1705320009,Ada,1,0,1,2;1705320005,Odd,1,12,1,1;1705320001,Bo,1,7,2,0"),
              "loadnews;1705320000");
    // Ada's 0 and 1 lead to hero 1, whose type text is "Knight", and Bo's 7 and 2 lead to gear 2,
    // "Helm". Odd's record, with 12 in the place of the kind, leaves no parts on the strip.
    EXPECT_THAT(describeChildren(news->getCurrentNews()),
                ElementsAre("Hooray", "Ada", "got", "Knight", "Hooray", "Bo", "got", "Helm"));

    news->loadDynamicNews();
    EXPECT_EQ(answer("loadnews;0;1;1705320020,Cy,1,2,2,0"), "loadnews;1705320009");
    EXPECT_EQ(describeChildren(news->getCurrentNews())[1], "Cy");
    // A list cut inside its records adds nothing, and its time is asked for again.
    for (const char* cut : {"loadnews;0;2;1705320030,Di,1,2,2,0", "loadnews;0;1;1705320030,Di,1"}) {
        news->loadDynamicNews();
        EXPECT_EQ(answer(cut), "loadnews;1705320020") << cut;
    }

    // Ada and Bo have been on two strips by now and Cy on one. Strips 3 to 7 bring Ada and Bo to
    // seven, and they are dropped when strip 8 is built, which leaves 1. Strip 8 is Cy's seventh,
    // so strip 9 finds 0.
    std::vector<int> counts;
    for (int strip = 3; strip <= 9; ++strip) {
        news->getCurrentNews();
        counts.push_back(news->getNewsNum());
    }
    EXPECT_THAT(counts, ElementsAre(3, 3, 3, 3, 3, 1, 0));
}

TEST_F(NoticesTest, OnlyAPageWithNewsReplacesTheAnnouncements) {
    const RefPtr<NewsManager> news = construct<NewsManager>();
    // The empty items between and after the semicolons are dropped. The second page therefore has
    // no news at all and the third is a failed request, so "a" and "b" stay.
    news->onStaticNewsLoaded({true, 200, "a;;b;", ""});
    news->onStaticNewsLoaded({true, 200, ";", ""});
    news->onStaticNewsLoaded({false, 404, "Not found", ""});
    EXPECT_THAT(describeChildren(news->getCurrentNews()), ElementsAre("a", "b"));
}

TEST_F(NoticesTest, OnlyChangedBadgesAreAnnouncedUntilTheNextLogin) {
    const RefPtr<NewSignManager> signs = construct<NewSignManager>();
    listenTo({events::kMailNewSign, events::kGearMergeNewSign, events::kUpdateHeroMsgStatus});
    const auto eventsAfter = [&](const std::string& fields) {
        signs->update();
        EXPECT_EQ(answer("loadnewtip;" + fields), "loadnewtip");
        return takeEvents();
    };
    // The number is a set of bits: 5 is 1 for mail plus 4 for gear merging. The hero status event
    // carries the whole number.
    EXPECT_THAT(eventsAfter("0;5"), ElementsAre("event_mail_new_sign=true", "event_gear_merge_new_sign=true",
                                                "event_update_hero_msg_status=5"));
    // A reply without the number changes no badge, so nothing is announced.
    EXPECT_THAT(eventsAfter("0"), IsEmpty());
    // 516 is 512 + 4. Bit 0 went out, so mail is announced as false; bit 2 stayed, so gear merging
    // is silent; bit 9 is new, which is what type 9 asks for below.
    EXPECT_THAT(eventsAfter("0;516"), ElementsAre("event_mail_new_sign=false", "event_update_hero_msg_status=516"));
    EXPECT_TRUE(signs->getStateByType(9));
    // Gear merging was on before the reset and is on again after it. It is announced once more
    // because the reset forgot the old state.
    signs->reset();
    EXPECT_THAT(eventsAfter("0;4"), ElementsAre("event_gear_merge_new_sign=true", "event_update_hero_msg_status=4"));
}

TEST_F(NoticesTest, AButtonHasAtMostOneBadge) {
    NewSignManager signs;
    Node* button = Node::create();
    button->setContentSize({60, 40});
    signs.setTabularType();
    // The second call must find the badge of the first one, or the button would end up with two
    // children.
    signs.updateNewSign(button, true);
    signs.updateNewSign(button, true);
    ASSERT_EQ(button->getChildrenCount(), 1);
    EXPECT_TRUE(button->getChildren()[0]->getPosition() == Point(55, 24));
    signs.updateNewSign(button, false);
    EXPECT_EQ(button->getChildrenCount(), 0);
}

TEST_F(NoticesTest, ActivitiesHaveTheirOwnWindowsOrTheDefaultOnes) {
    const RefPtr<ActivitiesManager> acts = construct<ActivitiesManager>();
    const auto window = [&](int id) { return each<Integer>(acts->getActs(id), &Integer::longValue); };
    acts->prepareActs(Reply::parse("0;9;3,1000;5,200,900;6").fields(), 1);
    // With a single number the record gives just the end, and the start is the current server
    // time. With two numbers, as for activity 5, the first is the start.
    EXPECT_THAT(window(3), ElementsAre(kStartTime, 1000));
    EXPECT_EQ(acts->getData()->integer("begintime5"), 200);
    // A record without its end reads the end as 0.
    EXPECT_THAT(window(6), ElementsAre(kStartTime, 0));
    EXPECT_THAT(window(7), IsEmpty());

    acts->prepareActs(Reply::parse("0").fields(), 1);
    // The new list has no records, so the window that activity 6 had before is gone and the
    // default one applies to it.
    EXPECT_THAT(window(6), ElementsAre(333333, 555555));
}

TEST_F(NoticesTest, EachActivitysScriptDecidesWhetherItIsOnAndGetsItsReplies) {
    LuaDelegate::register_lua_engine();
    // Returning 0 turns activity 73 off. Activity 75 returns its end minus 899, which is 1 for the
    // end of 900 below, so it is on only if the right end reaches the script. Both note what they
    // hear in the global "heard".
    folder().write("activities73.lua",
                   "function act73_isValid() return 0 end\n"
                   "function act73_onAct(_, reply) heard = 'off ' .. reply:count() end");
    folder().write("activities75.lua",
                   "function act75_isValid(_, ends) return ends:getValue() - 899 end\n"
                   "function act75_onLoadAct(_, reply) heard = 'load ' .. reply:count() end\n"
                   "function act75_onAct(_, reply) heard = 'act ' .. reply:count() end");
    const RefPtr<ActivitiesManager> acts = construct<ActivitiesManager>();
    // An id that no script answers to, as from a garbled reply, is passed over.
    acts->prepareActs(Reply::parse("0;3;73,1000;75,200,900;2147483647,5").fields(), 1);

    acts->loadAllAct();
    EXPECT_EQ(answer("loadact;0;75;5;0"), "loadact;75");
    EXPECT_TRUE(sentNothing());
    EXPECT_EQ(acts->getAllAct()->count(), 1);
    // The count is that of the fields after the command's name: 0, 75, 5 and 0.
    EXPECT_EQ(run("return heard"), "load 4");

    receive("act;0;75;2;0");
    // A refusal shows its error text as a toast and does not reach the script, so "heard" still
    // holds the entry from the line before.
    receive("loadact;45;75");
    EXPECT_EQ(run("return heard"), "act 4");
    EXPECT_EQ(takeToast(), "Too late");

    // One that is off still hears the replies that name it; one that has no script at all, as a damaged id would be,
    // is passed over.
    const LogCapture log;
    receive("act;0;73;1;0");
    EXPECT_EQ(run("return heard"), "off 4");
    receive("loadact;0;0;10;0");
    EXPECT_EQ(run("return heard"), "off 4");
    EXPECT_EQ(log.count(), 0);
}

// What was read from a package whose scripts fail is read again from the one before it.
TEST_F(NoticesTest, APackageWhoseScriptsFailIsTakenBackWithItsTexts) {
    using engine::AssetUpdater;
    namespace settings = engine::settings;
    LuaDelegate::register_lua_engine();
    const std::string assets = engine::files::writablePath() + kAssetsFolder;
    const auto install = [&](int version, const std::string& text, const std::string& isValid) {
        const auto zip = folder().path() / "package.zip";
        test::writeZip(zip, {{"texts.debug", "key;text\nact_probe;" + text + "\n"},
                             {"activities1.lua", "function act1_isValid() " + isValid + " end"}});
        ASSERT_TRUE(engine::installPackage(engine::files::read(zip.string()).value(), assets));
        // The version in use must be copied to the previous one before it is overwritten. After
        // both installs below, 2 is the previous version and 3 the current one.
        settings::setInteger(AssetUpdater::kPreviousVersionKey, settings::getInteger(AssetUpdater::kVersionKey));
        settings::setInteger(AssetUpdater::kVersionKey, version);
    };
    // The fixture has written a texts table too, so the package's folder has to be searched first.
    engine::files::prependSearchPath(assets);
    install(2, "Working", "return 1");
    install(3, "Broken", "error('broken')");
    const RefPtr<ActivitiesManager> acts = construct<ActivitiesManager>();
    acts->prepareActs(Reply::parse("0;1;1,1000").fields(), 1);
    // Reads the text once from the failing package, so that the last check shows that a text
    // already read is replaced as well.
    EXPECT_EQ(Configs::getText("act_probe"), "Broken");

    // Asking version 3 whether activity 1 is on raises the error. Version 2 then takes over and
    // its script says yes, so the activity still ends up in the list.
    acts->loadAllAct();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(settings::getInteger(AssetUpdater::kVersionKey), 2);
    EXPECT_EQ(acts->getAllAct()->count(), 1);
    EXPECT_EQ(Configs::getText("act_probe"), "Working");
}

TEST_F(NoticesTest, ReadyRewardsAreAnnouncedSinglyAndInTotal) {
    const RefPtr<ActivitiesManager> acts = construct<ActivitiesManager>();
    listenTo({"event_load_act3_update", "event_load_act5_update", events::kLoadActNum});
    acts->updateNewCompletedActNum(3, 2);
    acts->updateNewCompletedActNum(5, 1);
    // Each update sends the activity's own number and then the sum over the activities: 2, then 2
    // + 1 = 3.
    EXPECT_THAT(takeEvents(), ElementsAre("event_load_act3_update=2", "event_load_act_num=2",
                                          "event_load_act5_update=1", "event_load_act_num=3"));

    const ActReward section("([4,0,100],[5,0,20])", 1, 2, 3);
    // The brackets and the commas between the groups are stripped, while the commas inside a group
    // stay.
    EXPECT_THAT(each<String>(section.getRewards(), &String::text), ElementsAre("4,0,100", "5,0,20"));
}

}  // namespace
