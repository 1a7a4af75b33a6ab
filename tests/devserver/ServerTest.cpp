/*
 * Drives the server with the game's text requests and checks both the replies and the account's
 * JSON. Each fixture test gets a server, clock and ids of its own, so nothing carries over from
 * one test to the next. Within a test the requests build on each other, so their order matters,
 * and time passes only where now is moved.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/ScrambleKey.h"
#include "devserver/world/ScrambleKey.h"
#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using ServerTest = ServerFixture;

// Inside this namespace the plain name finds the server's own key, and the leading :: finds the
// global one. The two are defined in separate headers, so this fails if only one is changed.
TEST(ScrambledTablesTest, TheServerUnscramblesWithTheGamesKey) {
    EXPECT_EQ(kScrambleKey, ::kScrambleKey);
}

TEST_F(ServerTest, ANewPlayerCreatesACharacterAndIsAuthorisedOnEachServerApart) {
    signIn("ada");
    EXPECT_EQ(game("loadall"), "loadall;5");
    // A wrong code creates nothing, so the same name still works in the next request.
    EXPECT_EQ(game("createuser", "Ada;guess"), "createuser;3");
    EXPECT_EQ(game("createuser", "Ada;" + authCode), "createuser;0");

    const std::vector<std::string> responses = split(game("loadall"), ':');
    ASSERT_EQ(responses.size(), 5U);
    EXPECT_THAT(responses[0], StartsWith("loaduser;0;" + uid + ";Ada;1;0;"));

    // Creating the character authorised this client on server 0 only. Server 1 answers 7 until it
    // is given the code itself.
    EXPECT_EQ(game("loadall", "", 1), "loadall;7");
    EXPECT_EQ(game("loadhero", "", 1), "loadhero;7");
    EXPECT_EQ(game("authorize", authCode, 1), "authorize;0");
    EXPECT_THAT(game("loadhero", "", 1), StartsWith("loadhero;0;2;"));
    // The uid is authorised on this server, but for the device "phone", so the same uid from
    // another device gets 7.
    EXPECT_EQ(ask(server->gamePort(), "loadhero;" + uid + ";another-phone"), "loadhero;7");
}

TEST_F(ServerTest, PasswordsAreCheckedAndNeverStored) {
    EXPECT_EQ(login("login;phone;phone;phone"), "login;3");
    EXPECT_EQ(login("register;phone;phone;phone"), "register;0");
    // The name veteran belongs to a seeded account, so it is refused, and the registered account
    // can still take ada.
    EXPECT_EQ(login("alterusername;phone;veteran;opensesame;phone"), "alterusername;2");
    EXPECT_EQ(login("alterusername;phone;ada;opensesame;phone"), "alterusername;0");

    EXPECT_EQ(login("login;phone;ada;wrong"), "login;3");
    // This is the short form that signIn uses. It does not let a client past the password that ada
    // now has.
    EXPECT_EQ(login("login;ada"), "login;3");
    EXPECT_EQ(login("login;phone;veteran;"), "login;3");
    EXPECT_THAT(login("login;phone;ada;opensesame"), StartsWith("login;0;"));
    EXPECT_THAT(server->account("ada").dump(), Not(HasSubstr("opensesame")));
}

TEST_F(ServerTest, MalformedRequestsGetAFailureCode) {
    enterAs();
    // An empty string leaves the argument field out altogether, and 99999999999 is too large for
    // 32 bits.
    for (const std::string arguments : {"", "x", "99999999999", "-1", "1:2"}) {
        EXPECT_EQ(game("guiderecord", arguments), "guiderecord;100") << arguments;
    }
    EXPECT_EQ(game("nonsense"), "nonsense;100");
    // Calling ask directly leaves out the uid and device that game would add.
    EXPECT_EQ(ask(server->gamePort(), "loadall"), "loadall;100");
    EXPECT_EQ(ask(server->gamePort(), "login;veteran"), "login;100");
}

TEST_F(ServerTest, ANicknameIsAsLongAsTheGamesEntryAllows) {
    enterAs();
    // The limit lies between these two names, which are 15 and 16 bytes long.
    EXPECT_EQ(ask(server->gamePort(), "checknick;Fifteen bytes!!"), "checknick;0");
    EXPECT_EQ(ask(server->gamePort(), "checknick;Sixteen bytes!!!"), "checknick;100");
    EXPECT_EQ(game("changenick", std::string(64, 'n')), "changenick;100");
    // Each escape stands for the one byte that was typed.
    EXPECT_EQ(game("changenick", "Ax44 Bx44 Cx44 Dx44 Ex44"), "changenick;0");
    // The name is stored as sent, with its escapes. It has 24 characters, but with each of the
    // five escapes counted as one byte it comes to 14, which is within the limit of 15.
    EXPECT_EQ(account()["nickname"], "Ax44 Bx44 Cx44 Dx44 Ex44");
}

TEST_F(ServerTest, RacingGuideRecordsAndThePortsSurviveARestart) {
    signIn("ada");
    game("createuser", "Ada;" + authCode);
    // The smaller numbers sent after 851 do not lower it, while the flag 0x1000000 that arrives
    // with 16 is kept beside it. The result is therefore 0x1000000 | 851, a pair that was never
    // sent together.
    for (const int record : {851, 16, 0x1000000 | 16, 3}) game("guiderecord", std::to_string(record));
    const int port = server->gamePort();

    restart();
    EXPECT_EQ(server->account("ada")["guideRecord"], 0x1000000 | 851);
    EXPECT_EQ(server->gamePort(), port);

    // Outgoing connections take their ports from this range, and so might take one while the server is stopped.
    int firstEphemeralPort = 32768;
    // The first number in the file is the low end of the range. If the file cannot be opened, the
    // default of 32768 stays.
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstEphemeralPort;
    for (const int each : {server->loginPort(), server->gamePort(0), server->gamePort(1), server->webPort()}) {
        EXPECT_LT(each, firstEphemeralPort);
    }
}

// A point takes 300 seconds. After 700 seconds there are 2 points with 100 seconds left over, and
// those 100 plus the next 200 make the third. Dropping the remainder at the first reading would
// leave the second one point short.
TEST_F(ServerTest, EnergyRecoversUpToTheCapAndKeepsThePartInterval) {
    const int before = server->account("veteran")["energy"];
    now += 700;
    EXPECT_EQ(server->account("veteran")["energy"], before + 2);
    now += 200;
    EXPECT_EQ(server->account("veteran")["energy"], before + 3);
    // This is time enough for over 300 points, so the total of 10 comes from the cap.
    now += 100'000;
    EXPECT_EQ(server->account("veteran")["energy"], before + 10);
}

TEST_F(ServerTest, SoulsMergeIntoTheirUnitOnlyWhenThereAreEnough) {
    enterAs();
    const auto heroes = [this] { return server->account("veteran")["heroes"].size(); };
    const size_t before = heroes();
    // Unit 2 lacks the souls. Unit 1 has enough for one merge, which uses them up, so its second
    // request gets the same 41. The unknown unit 77 gets 100 instead.
    EXPECT_EQ(game("soulmerge", "2"), "soulmerge;41");
    EXPECT_EQ(game("soulmerge", "1"), "soulmerge;0;495000");
    EXPECT_EQ(game("soulmerge", "1"), "soulmerge;41");
    EXPECT_EQ(game("soulmerge", "77"), "soulmerge;100");
    EXPECT_EQ(heroes(), before + 1);
    const nlohmann::json hero = server->account("veteran")["heroes"].back();
    EXPECT_EQ(hero["mid"], 1);
    EXPECT_EQ(hero["star"], 4);
    EXPECT_EQ(hero["level"], 1);
}

TEST_F(ServerTest, TheCalendarPaysEachDayOnceAndItsVipDoubleToThoseOfThatLevel) {
    enterAs();
    EXPECT_EQ(game("loaddailyattendance"), "loaddailyattendance;0;0;0");
    EXPECT_EQ(game("getattendancereward", "2"), "getattendancereward;76");
    EXPECT_EQ(game("getattendancereward", "1"), "getattendancereward;0;0;0;1;4,0,1000,0");
    EXPECT_EQ(game("getattendancereward", "1"), "getattendancereward;76");
    // 2147483649 is bit 31 plus bit 0, and bit 0 stands for day 1. Once day 2 is paid, bit 1 joins
    // it and makes 2147483651.
    EXPECT_EQ(game("loaddailyattendance"), "loaddailyattendance;0;2147483649;0");

    // Day 2 was refused with 76 above, and a day later the same request is paid.
    now += 24 * 3600;
    // Day 2 pays twice to a VIP of level 1 or more, and the veteran is VIP 6.
    EXPECT_EQ(game("getattendancereward", "2"), "getattendancereward;0;1;1;2;2,1,2,0;2,1,2,0");
    EXPECT_EQ(game("loaddailyattendance"), "loaddailyattendance;0;2147483651;2");
    EXPECT_EQ(game("getattendancereward", "99"), "getattendancereward;100");
}

TEST_F(ServerTest, MissionsChestsActivitiesAndOffersPayOnlyWhatWasEarned) {
    enterAs();
    const int honor = server->account("veteran")["honor"];
    EXPECT_EQ(game("getdailytaskreward", "1"), "getdailytaskreward;99");
    EXPECT_EQ(game("getdailytaskreward", "4"), "getdailytaskreward;100");

    EXPECT_THAT(game("getmissionreward", "101"), StartsWith("getmissionreward;0;101;6;102,"));
    EXPECT_EQ(game("getmissionreward", "101"), "getmissionreward;75");
    EXPECT_EQ(game("getmissionreward", "201"), "getmissionreward;76");

    // The same claim is made three times in this test: 76 before the honor exchange, 0 after it,
    // and 75 once it has been paid.
    EXPECT_EQ(game("act", "2;1"), "act;76");
    EXPECT_EQ(game("honorexc", "2"), "honorexc;0;" + std::to_string(honor - 500) + ";2;1;1");
    EXPECT_EQ(game("honorexc", "2"), "honorexc;78");
    EXPECT_EQ(game("honorexc", "99"), "honorexc;77");
    EXPECT_THAT(game("loadhonorexcstate"), HasSubstr(";2,1,1;"));
    // Of the three steps only the first ends in 1, and that is the one claimed next.
    EXPECT_EQ(game("loadact", "2"), "loadact;0;2;1;3;1,1,1;2,3,0;3,5,0");
    EXPECT_EQ(game("act", "2;1"), "act;0;2;1;2;4,0,2000,0;5,0,10,0");
    EXPECT_EQ(game("act", "2;1"), "act;75");
}

TEST_F(ServerTest, ACastleBattleIsReportedOncePaidOnceAndItsCardDrawnOnce) {
    enterAs();
    const std::string pip = std::to_string(server->account("Pip")["uid"].get<int>());
    const int honor = server->account("veteran")["honor"];
    EXPECT_EQ(game("pvpbattleend", "1;0"), "pvpbattleend;100");
    // A player cannot attack their own castle, hence the uid of another account, Pip.
    EXPECT_EQ(game("pvpbattlestart", uid + ";0"), "pvpbattlestart;100");
    EXPECT_THAT(game("pvpbattlestart", pip + ";0"), StartsWith("pvpbattlestart;0;0;" + pip + ";Pip;"));
    // There is no card to draw until the battle's end has been reported.
    EXPECT_EQ(game("pvplottery", "1"), "pvplottery;103");

    // The second field has to match the one the battle was started with, here 0. The mismatch does
    // not use up the battle, so the correct report still counts.
    EXPECT_EQ(game("pvpbattleend", "1;1"), "pvpbattleend;100");
    const std::string result = game("pvpbattleend", "1;0");
    EXPECT_THAT(result, StartsWith("pvpbattleend;0;"));
    // Repeating the report returns the first reply and pays nothing more: honor rises by 20, not
    // 40.
    EXPECT_EQ(game("pvpbattleend", "1;0"), result);
    EXPECT_EQ(server->account("veteran")["honor"], honor + 20);

    EXPECT_EQ(game("pvplottery", "3"), "pvplottery;100");
    const std::string draw = game("pvplottery", "2");
    EXPECT_THAT(draw, StartsWith("pvplottery;0;2;0;"));
    EXPECT_EQ(split(draw, ';').size(), 7U);
    // Choosing another card afterwards returns the first draw unchanged.
    EXPECT_EQ(game("pvplottery", "0"), draw);

    // No time has passed since the last battle, so this start gets 97. Waiting 301 seconds clears
    // it.
    EXPECT_EQ(game("pvpbattlestart", pip + ";0"), "pvpbattlestart;97");
    // These four battles and the one above make five.
    for (int battle = 1; battle < 5; ++battle) {
        now += 301;
        ASSERT_THAT(game("pvpbattlestart", pip + ";0"), StartsWith("pvpbattlestart;0;"));
        ASSERT_THAT(game("pvpbattleend", "0;0"), StartsWith("pvpbattleend;0;"));
    }
    // With the wait over, the refusal is 93 and not 97: the sixth battle is one too many. The
    // count applies to the second field's value, so a start with 1 still goes through.
    now += 301;
    EXPECT_EQ(game("pvpbattlestart", pip + ";0"), "pvpbattlestart;93");
    EXPECT_THAT(game("pvpbattlestart", pip + ";1"), StartsWith("pvpbattlestart;0;1;"));
}

}  // namespace
}  // namespace devserver
