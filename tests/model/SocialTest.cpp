/*
 * Feeds raw semicolon-separated replies to the friend, mail, mission and rank models and checks
 * what they keep of them. Most tests run the same cycle: a getter or loadRanks asks for a list,
 * answer() hands in a reply and yields the command name it belonged to, and the getter is read
 * again. The managers are singletons, so a test that expects null from its first getter call
 * depends on starting without a list. Failed loads matter as much as whole ones: a cut list must
 * leave no half-applied values behind and must be asked for again.
 */
#include "core/Events.h"
#include "core/NetManager.h"
#include "core/Reply.h"
#include "model/RecordWriter.h"
#include "model/progress/Mission.h"
#include "model/social/Friend.h"
#include "model/social/FriendManager.h"
#include "model/social/Mail.h"
#include "model/social/MailManager.h"
#include "model/social/PvPUnit.h"
#include "model/social/RankManager.h"
#include "model/social/RankUnit.h"
#include "tests/model/ModelTest.h"

namespace {

using SocialTest = ModelTest;

TEST_F(SocialTest, FriendsAreLoadedOnceAndKeptThroughRepliesWithoutAList) {
    FriendManager* cache = FriendManager::getInstance();
    listenTo({events::kLoadFriends});
    // Much longer than an ordinary name, so a read into a limited buffer would show in the
    // comparison below.
    const std::string longName(300, 'n');
    // With no list loaded the getter returns null and asks for one; the next reply answers that
    // request.
    EXPECT_EQ(cache->getFriends(), nullptr);
    // The code is 3, not 0, and the list is still taken, so a positive code alone does not refuse
    // a reply that carries its list.
    EXPECT_EQ(answer("loadfriend;3;2;21,Ada,9,2,700,1400,2,10,20,1,8,2;22," + longName + ",1,0,0,0,0,0,0,1,1,1"),
              "loadfriend");
    // Two of these stop after the code and one has a negative code with a count of 0. Coming after
    // the load, they must neither empty the list nor replace it.
    for (const char* reply : {"loadfriend;3", "loadfriend;0", "loadfriend;-1;0"}) receive(reply);

    // One event in all, so the three later replies announced nothing.
    EXPECT_THAT(takeEvents(), ElementsAre("event_load_friends=container"));
    EXPECT_THAT(each<Friend>(cache->getFriends(), &Friend::getNickname), ElementsAre("Ada", longName));
    EXPECT_THAT(each<Friend>(cache->getFriends(), &Friend::getHasEnergy), ElementsAre(true, false));
    const auto* ada = cache->getFriends()->first<Friend>();
    // These are the fifth, ninth and eleventh fields of Ada's record.
    EXPECT_THAT((std::vector<int64_t>{ada->getPower(), ada->getSendEnergyTime(), ada->getHeroLevel()}),
                ElementsAre(700, 20, 8));

    // Ada is removed from the cached list and 99 matches nobody. Neither call sends a command, as
    // the last check shows.
    cache->deleteFriendByID(21);
    cache->deleteFriendByID(99);
    EXPECT_THAT(each<Friend>(cache->getFriends(), &Friend::getUID), ElementsAre(22));
    EXPECT_TRUE(sentNothing());
}

TEST_F(SocialTest, RequestsHaveAShorterRecordAndAFlagOfTheirOwn) {
    FriendManager* cache = FriendManager::getInstance();
    cache->getFriends();
    EXPECT_EQ(answer("loadfriend;0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2"), "loadfriend");
    cache->getFriendRequests();
    EXPECT_EQ(answer("loadfriendreq;0;1;31,Bo,9,2,700,1400,2,8,4"), "loadfriendreq");
    // A request has nine fields against a friend's twelve: the three before the hero's level are
    // absent, so level and star come eighth and ninth. Read with a friend's layout, Bo's star of 4
    // would be missed.
    EXPECT_THAT(each<Friend>(cache->getFriendRequests(), &Friend::getHeroStar), ElementsAre(4));

    // After an accepted request both lists are stale; loading the requests at once leaves the friends to load later.
    cache->friendsDirty = true;
    cache->requestsDirty = true;
    // This asks for the requests alone. The friends' flag stays set until getFriends is called
    // below, which then sends its own load.
    EXPECT_EQ(cache->getFriendRequests(), nullptr);
    EXPECT_EQ(answer("loadfriendreq;0;0"), "loadfriendreq");
    EXPECT_EQ(cache->getFriends(), nullptr);
    EXPECT_EQ(answer("loadfriend;0;2;21,Ada,9,2,700,1400,2,10,20,1,8,2;31,Bo,9,2,700,1400,2,10,20,1,8,4"),
              "loadfriend");
    // Ada was in the old list too; finding her once shows that the new list replaces the old one
    // instead of being added to it.
    EXPECT_THAT(each<Friend>(cache->getFriends(), &Friend::getNickname), ElementsAre("Ada", "Bo"));
    EXPECT_TRUE(sentNothing());
}

// A list that was to load again and whose load came cut, refused or not at all is still to load, whichever list it is.
TEST_F(SocialTest, AListWhoseLoadFailedStaysToLoad) {
    FriendManager* friends = FriendManager::getInstance();
    MailManager* mail = MailManager::getInstance();
    // All three lists are first loaded whole, so that a failed reload has an old list it could
    // wrongly hand out.
    friends->getFriends();
    answer("loadfriend;0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2");
    friends->getFriendRequests();
    answer("loadfriendreq;0;1;31,Bo,9,2,700,1400,2,8,4");
    mail->getMails();
    answer("loadmail;0;1;12,0,hello,0,5000,1");
    // Reading the mailbox spends it, so the next getMails asks again; the friend lists need their
    // flags set for that.
    mail->getMails();
    friends->friendsDirty = true;
    friends->requestsDirty = true;
    const auto lists = [&] {
        // Looks at the cache directly, because after a failed load getFriends and
        // getFriendRequests would each ask for another one.
        return std::vector<bool>{friends->cachedFriends() != nullptr, friends->cachedFriendRequests() != nullptr};
    };
    // A negative code alone, a negative code with a cut list, and a positive code without a list.
    // The dirty flags are set just once, before the loop, so the null results in the second and
    // third rounds prove that a failure leaves them set.
    for (const std::string failure : {";-1", ";-1;2;21,Ada", ";9"}) {
        EXPECT_EQ(friends->getFriends(), nullptr);
        EXPECT_EQ(answer("loadfriend" + failure), "loadfriend") << failure;
        EXPECT_EQ(friends->getFriendRequests(), nullptr);
        EXPECT_EQ(answer("loadfriendreq" + failure), "loadfriendreq") << failure;
        EXPECT_THAT(lists(), ElementsAre(false, false)) << failure;
        EXPECT_EQ(mail->getMails(), nullptr);
        EXPECT_EQ(answer("loadmail" + failure), "loadmail") << failure;
        takeToast();
    }
    // Each is asked again and taken once whole.
    EXPECT_EQ(friends->getFriends(), nullptr);
    // A count of 0 is a whole list. The caches become non-null though empty, and the mailbox below
    // gives an array of 0 mails, not null.
    EXPECT_EQ(answer("loadfriend;0;0"), "loadfriend");
    EXPECT_EQ(friends->getFriendRequests(), nullptr);
    EXPECT_EQ(answer("loadfriendreq;0;0"), "loadfriendreq");
    EXPECT_THAT(lists(), ElementsAre(true, true));
    EXPECT_EQ(mail->getMails(), nullptr);
    EXPECT_EQ(answer("loadmail;0;0"), "loadmail");
    EXPECT_EQ(mail->getMails()->count(), 0);
    EXPECT_TRUE(sentNothing());
}

TEST_F(SocialTest, AMailboxIsHandedOutOnce) {
    MailManager* cache = MailManager::getInstance();
    EXPECT_EQ(cache->getMails(), nullptr);
    EXPECT_EQ(answer("loadmail;0;3;12,0,hello,0,5000,1;13,21,hi,1,5001,0,2,4,;14,21,hi,1,5001,0,2,4"), "loadmail");

    const Array* mails = cache->getMails();
    EXPECT_THAT(each<Mail>(mails, &Mail::isFromPlayer), ElementsAre(false, true, true));
    EXPECT_THAT(each<Mail>(mails, &Mail::getIsRead), ElementsAre(false, true, true));
    // Mails 13 and 14 differ, apart from the id, only in the comma that closes 13. It adds a
    // ninth, empty field, and with it the star 4 is taken; without it, as for the six-field mail
    // 12, the star reads -1.
    EXPECT_THAT(each<Mail>(mails, &Mail::getHeroStar), ElementsAre(-1, 4, -1));

    Mail* gift = mails->first<Mail>();
    // Rewards are not part of the mailbox reply: they are null until the attachments are set, so a
    // reader has to check for null.
    EXPECT_EQ(gift->getRewards(), nullptr);
    RecordWriter::setAttachments(*gift, {"4,0,10", "7,2"});
    EXPECT_EQ(gift->getRewards()->count(), 2);

    // The read above spent the list, so this call returns null and sends a new load.
    EXPECT_EQ(cache->getMails(), nullptr);
    EXPECT_EQ(answer("loadmail;0;0"), "loadmail");
}

TEST_F(SocialTest, AMailboxCutInsideItsMailsIsNoMailbox) {
    MailManager* cache = MailManager::getInstance();
    listenTo({events::kLoadMails});
    // The first reply holds fewer records than its count. The other two hold as many as they
    // promise, but the last record is cut, so comparing the count is not enough: the fields of
    // each record must be checked too.
    for (const char* cut : {"loadmail;0;4;12,0,hello,0,5000,1;3,1002,Pi", "loadmail;0;2;12,0,hello,0,5000,1;3,1002,Pi",
                            "loadmail;0;1;12,0,hel"}) {
        EXPECT_EQ(cache->getMails(), nullptr);
        EXPECT_EQ(answer(cut), "loadmail") << cut;
        // The event is sent on failure as well, with -1 in place of the container, so a listener
        // learns that the load has ended.
        EXPECT_THAT(takeEvents(), ElementsAre("event_load_mails=-1")) << cut;
        EXPECT_EQ(takeToast(), "No network") << cut;
    }
    // The next opening asks again, and a whole list is taken.
    EXPECT_EQ(cache->getMails(), nullptr);
    EXPECT_EQ(answer("loadmail;0;1;12,0,hello,0,5000,1"), "loadmail");
    EXPECT_EQ(cache->getMails()->count(), 1);
}

// A mailbox carried on the reply to another command answers nothing, though a load of the mailbox waits: the list that
// comes on the load's own connection fills it.
TEST_F(SocialTest, AMailboxRidingOnAnotherCommandsReplyIsDropped) {
    MailManager* cache = MailManager::getInstance();
    listenTo({events::kLoadMails});
    // Taken one at a time, so that the count's connection is the older one.
    sendCommand(commands::kGetNewMailNum);
    takeTogether(1);
    EXPECT_EQ(cache->getMails(), nullptr);
    takeTogether(1);
    // A colon joins two replies on one connection: the count that was asked for and a mailbox that
    // was not. The command name matches a waiting load, yet that must not be enough to accept it.
    answerOldest("getnewmailnum;0;1:loadmail;0;1;66,0,forged,0,5000,1");
    // There is not even the -1 of a failed load: the dropped mailbox neither fills the cache nor
    // ends the wait.
    EXPECT_THAT(takeEvents(), IsEmpty());
    answerOldest("loadmail;0;2;12,0,hello,0,5000,1;13,0,again,0,5000,1");
    EXPECT_THAT(takeEvents(), ElementsAre("event_load_mails=container"));
    EXPECT_THAT(each<Mail>(cache->getMails(), &Mail::getId), ElementsAre(12, 13));
}

// Friends and requests likewise: a list cut inside its records leaves its flag set, so the next showing asks again.
TEST_F(SocialTest, AFriendListCutInsideItsRecordsIsNoList) {
    FriendManager* cache = FriendManager::getInstance();
    // The member pointer lets one loop serve both getters. The cuts are of two kinds: a count of 2
    // with one whole record, and a count of 1 whose record stops after five fields.
    const struct {
        Array* (FriendManager::*get)();
        const char* command;
        const char* cut;
        const char* whole;
    } kLists[] = {
        {&FriendManager::getFriends, "loadfriend", "loadfriend;0;2;21,Ada,9,2,700,1400,2,10,20,1,8,2",
         "loadfriend;0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2"},
        {&FriendManager::getFriends, "loadfriend", "loadfriend;0;1;21,Ada,9,2,700",
         "loadfriend;0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2"},
        {&FriendManager::getFriendRequests, "loadfriendreq", "loadfriendreq;0;2;21,Ada,9,2,700,1400,2,10,20",
         "loadfriendreq;0;1;21,Ada,9,2,700,1400,2,10,20"},
    };
    for (const auto& list : kLists) {
        // Forgets the list the previous row loaded; otherwise the first getter call would return
        // it instead of null.
        cache->clear();
        EXPECT_EQ((cache->*list.get)(), nullptr);
        EXPECT_EQ(answer(list.cut), list.command) << list.cut;
        EXPECT_EQ(takeToast(), "No network") << list.cut;
        EXPECT_EQ((cache->*list.get)(), nullptr) << list.cut;
        EXPECT_EQ(answer(list.whole), list.command) << list.cut;
        ASSERT_NE((cache->*list.get)(), nullptr) << list.cut;
        EXPECT_EQ((cache->*list.get)()->count(), 1) << list.cut;
    }

    // The energy replies carry the list after their other fields.
    for (const auto& [text, whole] : {std::pair{"0;2;21,Ada,9,2,700,1400,2,10,20,1,8,2", false},
                                      std::pair{"0;1;21,Ada,9,2,700,1400,2,10,20,1,8,2", true}}) {
        // The text has no command name, so the code is field 0 and the list starts with its count
        // at field 1.
        const Reply reply = Reply::parse(text);
        // The records alone do not tell how many were promised, so that verdict is passed beside
        // them. Null comes back when it is false, and also, as the last check shows, when it is
        // true but a record is too short.
        Array* friends = FriendManager::friendsFrom(reply.list(1), reply.holdsWholeList(1));
        EXPECT_EQ(friends != nullptr, whole) << text;
        if (friends) {
            EXPECT_EQ(friends->count(), 1) << text;
        }
    }
    // A record cut short is no whole list either.
    EXPECT_EQ(FriendManager::friendsFrom({"21,Ada,9"}, true), nullptr);
}

TEST_F(SocialTest, ReceivedNamesAreUnescapedAsTheListsAreRead) {
    FriendManager::getInstance()->getFriends();
    // A comma inside a name would split its record, so it travels as x and its decimal character
    // code, here x44. Unescaping has to follow the splitting: done first, it would give Ada's
    // record a thirteenth field and shift all that follow the name.
    EXPECT_EQ(answer("loadfriend;0;1;21,Adax44 the Bold,9,2,700,1400,2,10,20,1,8,2"), "loadfriend");
    EXPECT_THAT(each<Friend>(FriendManager::getInstance()->getFriends(), &Friend::getNickname),
                ElementsAre("Ada, the Bold"));

    MailManager::getInstance()->getMails();
    // A title made of a digit stays the text 3, and four codes in a row become a colon, a
    // semicolon, a double quote and an apostrophe.
    EXPECT_EQ(answer("loadmail;0;2;12,0,3,0,5000,1;13,21,Pipx58x59x34x39,1,5001,0"), "loadmail");
    EXPECT_THAT(each<Mail>(MailManager::getInstance()->getMails(), &Mail::getTitle), ElementsAre("3", "Pip:;\"'"));

    RankManager* ranks = RankManager::getInstance();
    ranks->loadRanks(kRankTrial);
    EXPECT_EQ(answer("trialrank;0;1;5,Slowx44 but sure,9,30,100,1,8,2"), "trialrank");
    EXPECT_THAT(each<RankUnit>(ranks->getRank(kRankTrial), &RankUnit::getNickname), ElementsAre("Slow, but sure"));
    ranks->loadRanks(kRankPvp);
    // x59 is a semicolon, which separates whole records, so unescaping this name too early would
    // cut the record in two.
    EXPECT_EQ(answer("loadpvprank;0;14;1;1,Ax59B,9,2,4,6,5"), "loadpvprank");
    EXPECT_THAT(each<PvPUnit>(ranks->getRank(kRankPvp), &PvPUnit::getNickname), ElementsAre("A;B"));
}

TEST_F(SocialTest, AMissionTakesItsGoalAndRewardFromTheTable) {
    setTable("mission", "type;subtype;param;order;reward\n2;3;10;1;([4,0,500,0])");
    // The second and third fields, 2 and 3, select the table row. The goal of 10 and the reward
    // come from that row, the progress of 6 from the record.
    const Mission known("8,2,3,6,1");
    EXPECT_TRUE(known.getAccomplished() && known.getShowProgress());
    EXPECT_EQ(std::pair(known.getRecord(), known.getParam()), std::pair(6, 10));
    EXPECT_EQ(known.getReward()->integer("param1"), 500);

    // No row has type 2 and subtype 4, so the goal reads -1 and the reward is null; the mission
    // itself is still usable.
    const Mission unknown("9,2,4,0,0");
    EXPECT_EQ(unknown.getParam(), -1);
    EXPECT_EQ(unknown.getReward(), nullptr);
}

TEST_F(SocialTest, TheTrialIsRankedByFloorAndThenByTime) {
    RankManager* ranks = RankManager::getInstance();
    listenTo({events::kRankLoaded});
    ranks->loadRanks(kRankTrial);
    // The count of 4 includes the empty record between Slow and Me. It counts towards a whole list
    // but yields no unit.
    EXPECT_EQ(answer("trialrank;0;4;5,Slow,9,30,100,1,8,2;;7,Me,9,30,90,1,8,2;6,Best,9,31,500,2,6,4"), "trialrank");

    const Array* list = ranks->getRank(kRankTrial);
    // Best leads with floor 31 although its time of 500 is the longest. Slow and Me share floor
    // 30, where 90 comes before 100.
    EXPECT_THAT(each<RankUnit>(list, &RankUnit::getNickname), ElementsAre("Best", "Me", "Slow"));
    EXPECT_THAT(each<RankUnit>(list, &RankUnit::getRanking), ElementsAre(1, 2, 3));
    EXPECT_EQ(list->first<RankUnit>()->getHero()->getLevel(), 6);
    // The reply has no field for the player's own place; it is found from where entry 7 stands in
    // the sorted list.
    EXPECT_EQ(player()->getTrialRanking(), 2);
    EXPECT_THAT(takeEvents(), ElementsAre("event_rank_loaded=container"));
}

// A ranking cut inside its records would rank the player among fewer: the list and the player's place stay.
TEST_F(SocialTest, ARankingCutInsideItsRecordsIsNoRanking) {
    RankManager* ranks = RankManager::getInstance();
    // Each reply has either fewer records than its count or a record cut short. The arena replies
    // put the player's own values before the count, so the count's position depends on the type.
    const struct {
        int type;
        const char* cut;
    } kCuts[] = {
        {kRankTrial, "trialrank;0;2;7,Me,9,30,90,1,8,2"},
        {kRankTrial, "trialrank;0;1;7,Me,9,30"},
        {kRankPvp, "loadpvprank;0;3;2;1,a,9,2,4,6,5"},
        {kRankLootTargets, "loadloottargets;0;4;3;600;2;1,a,9,2,4,6,5"},
        {kRankLadderTargets, "loadpvptargets;0;4;3;60;1;1,a,9"},
    };
    // The cut arena ranking names place 3 ahead of its list. Comparing after the loop shows that
    // such a value is not applied when the list is refused.
    const std::pair places(player()->getTrialRanking(), player()->getPvPRanking());
    for (const auto& list : kCuts) {
        ranks->loadRanks(list.type);
        answer(list.cut);
        EXPECT_EQ(takeToast(), "No network") << list.cut;
        EXPECT_EQ(ranks->getRank(list.type), nullptr) << list.cut;
    }
    EXPECT_EQ(std::pair(player()->getTrialRanking(), player()->getPvPRanking()), places);
}

TEST_F(SocialTest, ArenaListsAreOrderedByRankingAndCarryThePlayersOwnValues) {
    RankManager* ranks = RankManager::getInstance();
    ranks->loadRanks(kRankPvp);
    // After the code come the player's place, 14, and the count, 4. Each record ends with its
    // ranking, so the arrival order 5, 2, 2, 9 becomes 2, 2, 5, 9.
    EXPECT_EQ(answer("loadpvprank;0;14;4;1,a,9,2,4,6,5;2,b,9,1,2,6,2;3,c,9,1,2,6,2;4,d,9,1,2,6,9"), "loadpvprank");
    EXPECT_THAT(each<PvPUnit>(ranks->getRank(kRankPvp), &PvPUnit::getRanking), ElementsAre(2, 2, 5, 9));
    EXPECT_EQ(ranks->getRank(kRankPvp)->at<PvPUnit>(2)->getHero()->getLevel(), 6);
    EXPECT_EQ(player()->getPvPRanking(), 14);

    ranks->loadRanks(kRankLootTargets);
    EXPECT_EQ(answer("loadloottargets;0;4;3;600;0"), "loadloottargets");
    ranks->loadRanks(kRankLadderTargets);
    // This reply ends before its list count and is refused as a whole: its 1 and 1 do not replace
    // the 4 and 3 of the loot reply, and its 60 starts no cooldown.
    EXPECT_EQ(answer("loadpvptargets;0;1;1;60"), "loadpvptargets");

    EXPECT_EQ(std::pair(player()->getPvPTimes(), player()->getLootTimes()), std::pair(4, 3));
    // The reply gives a span of 600, which is kept as the moment it ends.
    EXPECT_EQ(player()->getPvPLootCD(), kStartTime + 600);
    EXPECT_EQ(player()->getPvPRankCD(), 0);
    EXPECT_EQ(ranks->getRank(kRankLadderTargets), nullptr);
}

}  // namespace
