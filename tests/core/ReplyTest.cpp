/*
 * Checks how a reply's text is split into a code, fields, records and lists, and how the typed
 * formatter fills its patterns. In both, input that does not fit must give a neutral or shortened
 * result, since the text may come from outside the program.
 */
#include <gmock/gmock.h>

#include "core/Format.h"
#include "core/Reply.h"

using testing::ElementsAre;

// The argument 3 is the number of fields that a success needs, the code included. "0;1" has two
// and becomes -1, while a refusal such as "5" keeps its code at any length. A code that is no
// number also reads as -1.
TEST(ReplyTest, OnlyAWholeSuccessSucceeds) {
    const struct {
        const char* content;
        int code;
    } cases[] = {{"0;1;2", 0}, {"0;1", -1}, {"5", 5}, {"-1", -1}, {"", -1}, {";1;2", -1}, {"battleend;1;2", -1}};
    for (const auto& each : cases) EXPECT_EQ(Reply::parse(each.content).code(3), each.code) << each.content;
    EXPECT_FALSE(Reply(nullptr).succeeded());
}

TEST(ReplyTest, MissingFieldsReadAsNothing) {
    const Reply reply = Reply::parse("0;7,8000000000");
    EXPECT_EQ(reply.record(1).longInteger(1), 8000000000);
    EXPECT_EQ(reply.record(1).integer(2), 0);
    EXPECT_EQ(reply.record(2).size(), 0);
    EXPECT_EQ(reply.text(-1), "");
}

// The number at index 1 is a claim, cut to what follows it. With entries of two fields,
// "a;1;b;2;c" holds two whole ones, though 3 are claimed. countFrom starts at index 3, past
// "skipped", and finds two.
TEST(ReplyTest, CountsAreHeldToWhatArrived) {
    EXPECT_THAT(Reply::parse("0;2;a;b;c").list(1), ElementsAre("a", "b"));
    EXPECT_THAT(Reply::parse("0;2000000000;a;").list(1), ElementsAre("a"));
    EXPECT_THAT(Reply::parse("0;-3;a").list(1), ElementsAre());
    EXPECT_THAT(Reply::parse("0").list(1), ElementsAre());
    EXPECT_EQ(Reply::parse("0;3;a;1;b;2;c").count(1, 2), 2);
    EXPECT_EQ(Reply::parse("0;3;skipped;a;b").countFrom(1, 3), 2);
}

// Fields after the list are allowed, so "0;2;a;b;7" is whole. The count must consist of digits
// alone and must not exceed the fields that follow.
TEST(ReplyTest, AWholeListHasANumberForItsCount) {
    for (const char* whole : {"0;2;a;b;7", "0;0;7", "0;0"}) EXPECT_TRUE(Reply::parse(whole).holdsWholeList(1)) << whole;
    for (const char* broken :
         {"0;3;a;b", "0;x;7", "0;;7", "0;-1;7", "0;+1;a", "0; 1;a", "0;99999999999999999999;a", "0"}) {
        EXPECT_FALSE(Reply::parse(broken).holdsWholeList(1)) << broken;
    }
}

TEST(FormatTest, FollowsPrintf) {
    EXPECT_EQ(formatText("%02d:%-3d|%ld %lld %x", 5, 7, -1L, int64_t{1} << 40, 255), "05:7  |-1 1099511627776 ff");
    EXPECT_EQ(formatText("%.1f%% %s %c", 12.34f, std::string("up"), '!'), "12.3% up !");
    EXPECT_EQ(formatText("%2$s %1$s", "a", "b"), "b a");
}

// An argument of another type is converted: "34 gold" gives 34 and 5.9 gives 5. A placeholder
// without an argument, or of a kind that is not supported, stays as written. Inserted text is not
// searched for placeholders, and spare arguments are ignored.
TEST(FormatTest, NoPatternOrArgumentDoesHarm) {
    EXPECT_EQ(formatText("%s %d %d %.1f", 12, "34 gold", 5.9, 2), "12 34 5 2.0");
    EXPECT_EQ(formatText("%d of %d, %s", 1), "1 of %d, %s");
    EXPECT_EQ(formatText("50% of %n %*d %99999999d %", 1), "50% of %n %*d %99999999d %");
    EXPECT_EQ(formatText("%+s %s", "a", "%s", "spare"), "a %s");
}
