/*
 * Drives gifts, friend requests and mail through the server as a signed-in player and checks the
 * exact code of each refusal. Pip and Bramble start as friends of the veteran, Magnus does not,
 * and the tests rely on that. Within a test the requests build on each other: a repeated request
 * is expected to fail because the first one changed the world.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "devserver/world/Text.h"
#include "tests/devserver/ServerFixture.h"

namespace devserver {
namespace {

using testing::StartsWith;

// The veteran and the first rivals of the seeded world.
constexpr auto kPip = "1002";
constexpr auto kBramble = "1003";
constexpr auto kMagnus = "1013";

/// The seeded world, with the veteran signed in.
class SocialServerTest : public ServerFixture {
protected:
    void SetUp() override { enterAs(); }
};

TEST_F(SocialServerTest, EachGiftIsRefusedWithItsOwnCode) {
    EXPECT_THAT(game("acceptenergy", kPip), StartsWith("acceptenergy;0;"));
    EXPECT_EQ(game("acceptenergy", kPip), "acceptenergy;37");
    // With Pip's gift taken, collecting everything finds nothing and gives the same code as
    // collecting that gift twice.
    EXPECT_EQ(game("instantacceptenergy"), "instantacceptenergy;37");
    EXPECT_EQ(game("sendenergy", kBramble), "sendenergy;0");
    EXPECT_EQ(game("sendenergy", kBramble), "sendenergy;36");
    // 26 is the code for someone who is not a friend; deletefriend gives it too, once Pip has been
    // removed.
    EXPECT_EQ(game("sendenergy", kMagnus), "sendenergy;26");
    EXPECT_EQ(game("sendenergy", uid), "sendenergy;103");
    EXPECT_THAT(game("instantsendenergy"), StartsWith("instantsendenergy;0;3;"));
    // Sending to everybody shares its record with the single gifts, so a second round gets the
    // same 36 as a second gift to Bramble.
    EXPECT_EQ(game("instantsendenergy"), "instantsendenergy;36");
}

TEST_F(SocialServerTest, RequestsAreAskedOnceAndAnsweredOnce) {
    EXPECT_EQ(game("friendrequest", kMagnus), "friendrequest;0");
    EXPECT_EQ(game("friendrequest", kMagnus), "friendrequest;23");
    EXPECT_EQ(game("friendrequest", kPip), "friendrequest;28");
    EXPECT_EQ(game("friendrequest", "999999"), "friendrequest;5");
    // Having asked Magnus is not the same as being asked by him: there is no request of his to
    // accept.
    EXPECT_EQ(game("addfriend", kMagnus), "addfriend;27");
    EXPECT_EQ(game("deletefriend", kPip), "deletefriend;0");
    EXPECT_EQ(game("deletefriend", kPip), "deletefriend;26");
}

// A message is kept escaped, so its bound counts the escapes.
TEST_F(SocialServerTest, MessagesAreBoundedAndCleanAndLettersPayOnce) {
    std::string commas;
    // Each x44 is one escaped comma of three characters. 51 of them make 153 and are refused; the
    // same text without its first escape makes 150 and passes below.
    for (int i = 0; i < 51; ++i) commas += "x44";
    EXPECT_EQ(game("sendmail", fmt::format("{};{}", kPip, commas)), "sendmail;44");
    // Far shorter than the text that passes below, so it is the wording that earns 47, not the
    // length.
    EXPECT_EQ(game("sendmail", fmt::format("{};free diamondsx44 now", kPip)), "sendmail;47");
    EXPECT_EQ(game("sendmail", "999999;hello"), "sendmail;5");
    EXPECT_EQ(game("sendmail", fmt::format("{};{}", kPip, commas.substr(3))), "sendmail;0");

    const std::vector<std::string> mails = split(game("loadmail"), ';');
    ASSERT_GE(mails.size(), 3U);
    const std::string newest = split(mails[3], ',').front();
    // The letter pays, refuses to pay again with 46, and is then deleted, which answers with its
    // number. Taking the item has to come before the deletion, after which 45 is all that is left.
    EXPECT_EQ(game("acceptmailitem", newest), "acceptmailitem;0");
    EXPECT_EQ(game("acceptmailitem", newest), "acceptmailitem;46");
    EXPECT_EQ(game("deletemail", newest), "deletemail;0;" + newest);
    EXPECT_EQ(game("deletemail", newest), "deletemail;45");
    EXPECT_EQ(game("openmail", "x"), "openmail;100");
}

TEST_F(SocialServerTest, APlayerFindsTheWelcomeLetterOnce) {
    // Signs in a second account in place of the veteran from SetUp.
    enterAs("Wren");
    EXPECT_THAT(game("loadmail"), StartsWith("loadmail;0;1;1,0,1,0,"));
    // Loading again must still count one letter: looking at the mail does not deliver another
    // welcome.
    EXPECT_THAT(game("loadmail"), StartsWith("loadmail;0;1;"));
    EXPECT_EQ(game("openmail", "1"), "openmail;0;1;0;welcome;2;4,0,1000,0;9,1,2,0");
    EXPECT_EQ(game("getnewmailnum"), "getnewmailnum;0;0");
}

}  // namespace
}  // namespace devserver
