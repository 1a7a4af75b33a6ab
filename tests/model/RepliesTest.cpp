// The readers of the replies: what a reply cut short reads as, and that a reply the game writes itself reads back
// field for field.

#include <gmock/gmock.h>

#include <functional>

#include "core/Reply.h"
#include "model/replies/ActivityReply.h"
#include "model/replies/BattleEndReply.h"
#include "model/replies/CampaignReplies.h"
#include "model/replies/HonorReplies.h"
#include "model/replies/ListReply.h"
#include "model/replies/MailReplies.h"
#include "model/replies/RewardReplies.h"
#include "model/replies/ShopReplies.h"
#include "model/replies/SummonReply.h"

namespace {

using testing::ElementsAre;

/// The reply's text without its command's name, read.
template <class Answer>
Answer reread(const std::string& text) {
    // The name ends at the first semicolon. In a text without one, find() gives npos, which wraps
    // to 0 when 1 is added, so the whole text is read.
    return Answer::read(Reply::parse(std::string_view(text).substr(text.find(';') + 1)));
}

// The count covers the empty record as well: 3 is announced, two draws and one gap follow, and the
// summon is whole with two draws. It is not whole when 2 are announced and one follows, or when a
// record has three of its four fields. Without any count the reply reads as a network failure, but
// a refusal such as 32 keeps its code.
TEST(RepliesTest, ASummonSkipsEmptyRecordsAndKnowsWhenItsDrawsAreCut) {
    const SummonReply summon = SummonReply::read(Reply::parse("0;10;20;3;0,3,1,3;;2,7,0,0"));
    EXPECT_EQ(summon.code, Reply::kSuccess);
    EXPECT_TRUE(summon.whole);
    EXPECT_THAT(summon.draws, ElementsAre(SummonReply::Draw{0, 3, 1, 3}, SummonReply::Draw{2, 7, 0, 0}));

    EXPECT_FALSE(SummonReply::read(Reply::parse("0;10;20;2;0,3,1,3")).whole);
    EXPECT_FALSE(SummonReply::read(Reply::parse("0;10;20;1;0,3,1")).whole);
    EXPECT_EQ(SummonReply::read(Reply::parse("0;10;20")).code, Reply::kNetworkFailure);
    EXPECT_EQ(SummonReply::read(Reply::parse("32")).code, 32);
}

TEST(RepliesTest, ABattlesEndNeedsItsProgressButNotTheMerchant) {
    // The text stops one position early: after the code come the uid and nine numbers, so 11 falls
    // on the elite chapter and nothing is left for the elite stage. With 12 added the reply is
    // accepted, and the merchant, two positions further on, reads as false when absent. The last
    // text gives 0 for the spare position and 2 for the merchant, which counts as true.
    EXPECT_EQ(BattleEndReply::read(Reply::parse("0;1001;3;4;5;6;7;8;9;10;11")).code, Reply::kNetworkFailure);
    const BattleEndReply end = BattleEndReply::read(Reply::parse("0;1001;3;4;5;6;7;8;9;10;11;12"));
    EXPECT_EQ(end.code, Reply::kSuccess);
    EXPECT_EQ(end.eliteStage, 12);
    EXPECT_FALSE(end.merchant);
    EXPECT_TRUE(BattleEndReply::read(Reply::parse("0;1001;3;4;5;6;7;8;9;10;11;12;0;2")).merchant);
}

// What the game answers in the server's stead goes through the same positions as what it reads.
TEST(RepliesTest, WrittenRepliesReadBackWhole) {
    // The numbers differ from field to field, so two positions swapped between text() and read()
    // would show up as wrong values.
    const SummonReply summon{.gold = 11, .diamonds = 12, .draws = {{0, 9, 1, 2}, {3, 101, 0, 5}}};
    const auto summonAgain = reread<SummonReply>(summon.text());
    EXPECT_EQ(summonAgain.code, Reply::kSuccess);
    EXPECT_EQ(summonAgain.gold, 11);
    EXPECT_EQ(summonAgain.diamonds, 12);
    EXPECT_EQ(summonAgain.draws, summon.draws);

    // The same holds here, with a distinct number in each numeric field. The recovery time lies
    // beyond 32 bits, so it would come back changed if either direction passed it through a 32-bit
    // integer.
    const BattleEndReply end{.uid = "1001",
                             .level = 2,
                             .exp = 3,
                             .energy = 4,
                             .gold = 5,
                             .diamonds = 6,
                             .lastRecovery = 7'000'000'000,
                             .normalChapter = 8,
                             .normalStage = 9,
                             .eliteChapter = 10,
                             .eliteStage = 11,
                             .spare = 12,
                             .merchant = true};
    const auto endAgain = reread<BattleEndReply>(end.text());
    EXPECT_EQ(endAgain.code, Reply::kSuccess);
    EXPECT_EQ(endAgain.uid, "1001");
    EXPECT_EQ(endAgain.result().level, 2);
    EXPECT_EQ(endAgain.result().exp, 3);
    EXPECT_EQ(endAgain.result().energy, 4);
    EXPECT_EQ(endAgain.result().gold, 5);
    EXPECT_EQ(endAgain.result().diamonds, 6);
    EXPECT_EQ(endAgain.lastRecovery, 7'000'000'000);
    EXPECT_EQ(endAgain.result().normalChapter, 8);
    EXPECT_EQ(endAgain.result().normalStage, 9);
    EXPECT_EQ(endAgain.result().eliteChapter, 10);
    EXPECT_EQ(endAgain.result().eliteStage, 11);
    EXPECT_EQ(endAgain.spare, 12);
    EXPECT_TRUE(endAgain.merchant);
}

// `whole` speaks of the records and wholeCode() joins it with the reply's code. Two records under
// a count of 3 turn a success into a network failure, as does a success with no count at all. A
// refusal stays 45.
TEST(RepliesTest, AListCutInsideItsRecordsIsNoAnswer) {
    for (const auto& [text, whole, wholeCode] : {std::tuple{"0;2;a;b", true, Reply::kSuccess},
                                                 {"0;3;a;b", false, Reply::kNetworkFailure},
                                                 {"0", false, Reply::kNetworkFailure},
                                                 {"45;0", true, 45}}) {
        SCOPED_TRACE(text);
        const ListReply list = ListReply::read(Reply::parse(text));
        EXPECT_EQ(list.whole, whole);
        EXPECT_EQ(list.wholeCode(), wholeCode);
    }
}

// Reduces a reader to a plain function from a reply to its code, so that readers with different
// answer types fit into one table.
template <class Answer>
int codeOf(const Reply& reply) {
    return Answer::read(reply).code;
}

// Every reader of a list, the reward lists that change the account among them, refuses a list that its count or the
// last record's length shows to be cut: each is read whole, then with a record fewer than its count, then with its
// last record cut short.
TEST(RepliesTest, EveryListReaderTakesACutListForALostAnswer) {
    // Thirteen positions, as many as a battle's end has after its code. The sweep reader has to
    // step over them to reach the count of the gains that follow.
    const std::string sweepResult = "1001;2;3;4;5;6;7;8;9;10;11;12;0";
    // `fewer` keeps the records and raises the count instead, and `shortRecord` keeps the count
    // and drops fields from the last record. The count's position depends on the reply: the
    // missions begin with it, the daily tasks have it second, so `3;2;1,5;2,3` becomes
    // `3;3;1,5;2,3`, and the activity has it third. A new reader of a list needs a row here with
    // all three texts.
    const struct {
        const char* reader;
        std::function<int(const Reply&)> code;
        std::string whole;
        std::string fewer;
        std::string shortRecord;
    } kReaders[] = {
        {"assistants", codeOf<AssistantsReply>, "1;2;-1,Ada,0,1,4,5,1,1,1,1;-1,Bo,0,1,4,5,1,1,1,1",
         "1;3;-1,Ada,0,1,4,5,1,1,1,1;-1,Bo,0,1,4,5,1,1,1,1", "1;2;-1,Ada,0,1,4,5,1,1,1,1;-1,Bo,0,1,4"},
        {"daily tasks", codeOf<DailyTasksReply>, "3;2;1,5;2,3", "3;3;1,5;2,3", "3;2;1,5;2"},
        {"daily chest", codeOf<DailyTaskRewardReply>, "2;4,0,100;5,0,20", "3;4,0,100;5,0,20", "2;4,0,100;5,0"},
        {"attendance", codeOf<AttendanceRewardReply>, "3;1;2;4,0,100;4,0,100", "3;1;3;4,0,100;4,0,100",
         "3;1;2;4,0,100;4"},
        {"missions", codeOf<MissionListReply>, "1;101,1,1,3,0", "2;101,1,1,3,0", "1;101,1,1,3"},
        {"mission claim",
         [](const Reply& reply) {
             // A claim reports a cut list through `whole`, apart from its code, so the two are
             // folded into one number. The condition groups as (refused or whole), which keeps the
             // claim's code; a success that is not whole becomes a network failure.
             const MissionRewardReply claim = MissionRewardReply::read(reply);
             return claim.code != Reply::kSuccess || claim.whole ? claim.code : Reply::kNetworkFailure;
         },
         "101;1;102,1,2,3,0", "101;2;102,1,2,3,0", "101;1;102,1,2"},
        {"honour exchange", codeOf<HonorStatusReply>, "2;1,0,2;2,1,1", "3;1,0,2;2,1,1", "2;1,0,2;2,1"},
        {"shop records", codeOf<BuyRecordReply>, "2;3,1;4,2", "3;3,1;4,2", "2;3,1;4"},
        {"merchant", codeOf<SecretShopReply>, "10;3600;99;1;1,2,3,0,10,0,1", "10;3600;99;2;1,2,3,0,10,0,1",
         "10;3600;99;1;1,2,3,0,10,0"},
        {"battle gains", codeOf<BattleStartReply>, "2;4,1,100;5,0,20", "3;4,1,100;5,0,20", "2;4,1,100;5,0"},
        {"sweep gains", codeOf<InstantBattleReply>, "1;2;" + sweepResult + ";1;4,1,100",
         "1;2;" + sweepResult + ";2;4,1,100", "1;2;" + sweepResult + ";1;4,1"},
        {"star chest", codeOf<StarChestReply>, "2;1;4,0,100", "2;2;4,0,100", "2;1;4,0"},
        {"mail attachments", codeOf<OpenMailReply>, "12;1002;hello;1;4,0,100", "12;1002;hello;2;4,0,100",
         "12;1002;hello;1;4,0"},
        {"activity", codeOf<ActivityReply>, "1;5;2;1,10,1;2,20,0", "1;5;3;1,10,1;2,20,0", "1;5;2;1,10,1;2,20"},
    };
    // The code is put in front here, so the table's texts begin after it. The refusal is tried
    // with the miscounted list, to show that 45 wins over the failure which that list gives under
    // a 0.
    for (const auto& reader : kReaders) {
        SCOPED_TRACE(reader.reader);
        EXPECT_EQ(reader.code(Reply::parse("0;" + reader.whole)), Reply::kSuccess);
        EXPECT_EQ(reader.code(Reply::parse("0;" + reader.fewer)), Reply::kNetworkFailure);
        EXPECT_EQ(reader.code(Reply::parse("0;" + reader.shortRecord)), Reply::kNetworkFailure);
        // A refusal keeps its code, whatever follows it.
        EXPECT_EQ(reader.code(Reply::parse("45;" + reader.fewer)), 45);
    }
}

// The list that the game offers when the friends' guide has not been seen reads as one from the server would.
TEST(RepliesTest, AWrittenListOfAssistantsReadsBack) {
    const AssistantsReply made{.offered = true, .assistants = {"-1,Ada,0,1,4,5,1,1,1,1", "-1,Bo,0,1,4,5,1,1,1,1"}};
    const Reply reply = made.reply();
    // The count 2 is not set in `made`; reply() derives it from the assistants. Each assistant
    // stays one text with its commas, since semicolons separate the positions.
    EXPECT_EQ(reply.texts(),
              (std::vector<std::string>{"0", "1", "2", "-1,Ada,0,1,4,5,1,1,1,1", "-1,Bo,0,1,4,5,1,1,1,1"}));
    const AssistantsReply again = AssistantsReply::read(reply);
    EXPECT_EQ(again.code, Reply::kSuccess);
    EXPECT_TRUE(again.offered);
    EXPECT_EQ(again.assistants, made.assistants);
}

}  // namespace
