/*
 * Checks the rules behind friends, mail and account texts as plain functions: gift limits, time
 * windows, message length, letter parsing, address encoding and countdowns. Every input, the
 * current time included, is passed as an argument, so the tests need no fixture and share no
 * state. Most cases sit on either side of a limit.
 */
#include <gmock/gmock.h>

#include <string>

#include "features/account/AccountText.h"
#include "features/friends/FriendRules.h"
#include "features/mail/MailText.h"
#include "model/bag/Reward.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(FriendRulesTest, GiftsLeftTruncateTowardZeroAndSurviveATableWithoutAGiftSize) {
    // (50 - 20) / 5 gives 6. An overshoot of 2 is -2 / 5, which integer division turns into 0, and
    // a gift size of 0 yields 0 instead of dividing by it.
    EXPECT_EQ(friend_rules::acceptsLeft(50, 20, 5), 6);
    EXPECT_EQ(friend_rules::acceptsLeft(50, 52, 5), 0);
    EXPECT_EQ(friend_rules::acceptsLeft(20, 0, 0), 0);
    // The limit itself still counts as within.
    EXPECT_TRUE(friend_rules::withinDailyLimit(50, 50));
    EXPECT_FALSE(friend_rules::withinDailyLimit(55, 50));
}

TEST(FriendRulesTest, OnlineForAnHourAndRecentForTenDays) {
    // The two windows treat their edge differently: exactly 3600 seconds ago is still online, but
    // exactly 864,000 seconds, ten days, is no longer recent.
    constexpr int64_t kNow = 2'000'000;
    EXPECT_TRUE(friend_rules::isOnline(kNow, kNow - 3600));
    EXPECT_FALSE(friend_rules::isOnline(kNow, kNow - 3601));
    EXPECT_TRUE(friend_rules::isRecent(kNow, kNow - 863'999));
    EXPECT_FALSE(friend_rules::isRecent(kNow, kNow - 864'000));
}

// The bound is on the escaped bytes, so separators count three and CJK characters their UTF-8 length.
TEST(MailTextTest, AMessageHasOneTo150EscapedBytes) {
    struct Case {
        std::string escaped;
        bool fits;
    };
    // Fifty times "x44" is exactly 150 bytes. The CJK character takes three bytes in UTF-8, so 51
    // of them make 153 and fail. A lone space passes, so the text is not trimmed before it is
    // measured.
    const Case cases[] = {
        {repeated("a", 150), true},
        {repeated("a", 151), false},
        {repeated("x44", 50), true},
        {repeated("x44", 51), false},
        {repeated("你", 51), false},
        {" ", true},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(mail_text::fitsMessage(c.escaped), c.fits) << c.escaped.size();
}

TEST(MailTextTest, ALetterBodyHoldsItsTextAndBracketedRewards) {
    // The first semicolon ends the text and the second ends the rewards. Escapes such as x44 are
    // left as they are in the text.
    const mail_text::LetterBody body = mail_text::parseLetterBody("Hellox44 world;[4,0,100][9,3,2];ignored");
    EXPECT_EQ(body.text, "Hellox44 world");
    EXPECT_THAT(body.rewards, ElementsAre("4,0,100", "9,3,2"));
    EXPECT_TRUE(body.listsRewards);
    // listsRewards reports that the separator was there, not that a reward was found.
    EXPECT_TRUE(mail_text::parseLetterBody("Nothing attached;").listsRewards);

    const mail_text::LetterBody plain = mail_text::parseLetterBody("No attachments here");
    EXPECT_EQ(plain.text, "No attachments here");
    EXPECT_THAT(plain.rewards, IsEmpty());
    EXPECT_FALSE(plain.listsRewards);
    // A group without its closing bracket is dropped, and the ones before it are kept.
    EXPECT_THAT(mail_text::parseLetterBody("x;[4,0,1][9,1").rewards, ElementsAre("4,0,1"));
    EXPECT_EQ(mail_text::parseLetterBody("").text, "");
}

TEST(MailTextTest, AnAttachmentReadsUpToFourNumbers) {
    // The first number is the kind, the third the amount and the fourth the star, which stays 0
    // when it is left out.
    const Reward gold = Reward::parse("4,0,1000");
    EXPECT_EQ(gold.kind, 4);
    EXPECT_EQ(gold.amount, 1000);
    EXPECT_EQ(gold.star, 0);
    EXPECT_EQ(Reward::parse("0,9,1,3").star, 3);
}

// Free text goes into addresses encoded, and the server's base stays as it is.
TEST(AddressTest, QueryValuesArePercentEncoded) {
    // A raw & inside the value would end the id and start another parameter. A space becomes %20,
    // not a plus sign.
    EXPECT_EQ(mail_text::letterAddress("http://host:1", "a&b=c d"),
              "http://host:1/php/system_mail.php?id=a%26b%3Dc%20d");
    EXPECT_EQ(account_text::feedbackAddress("http://host:1", "1001", "Ada Lovelace", "Fun & games = 100%?"),
              "http://host:1/php/mail.php?id=1001&nickname=Ada%20Lovelace&msg=Fun%20%26%20games%20%3D%20100%25%3F");
}

TEST(AccountTextTest, CountdownsShowHoursMinutesAndSeconds) {
    EXPECT_EQ(account_text::clock(3725), "01:02:05");
    EXPECT_EQ(account_text::clock(0), "00:00:00");
    // Hours don't roll over into days, and they widen past two digits.
    EXPECT_EQ(account_text::clock(360'000), "100:00:00");

    // The third argument is the time left on the point already under way: 49 * 300 + 120 = 14,820.
    // With 0 there, all 50 points take the full 300 seconds. At full energy a running countdown of
    // 45 is still returned.
    EXPECT_EQ(account_text::secondsToFull(10, 60, 120, 300), 14'820);
    EXPECT_EQ(account_text::secondsToFull(10, 60, 0, 300), 15'000);
    EXPECT_EQ(account_text::secondsToFull(60, 60, 45, 300), 45);
    EXPECT_EQ(account_text::secondsToFull(70, 60, 0, 300), 0);
}

}  // namespace
