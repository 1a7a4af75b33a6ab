#include "campaign/stages/StarChests.h"
#include "core/Format.h"
#include "engine/widgets/Menu.h"
#include "tests/model/ModelTest.h"

namespace {

constexpr int kFirstButtonTag = 241;
constexpr int kClaimedMarkTag = 43981;

class StarChestsTest : public ModelTest {
protected:
    StarChestsTest() {
        // Thresholds of 0 are reached by a chapter without stars. The elite chapter's first chest holds two rewards.
        setTable("star_reward",
                 "stage_type;chapter;level;star;bonus\n1;1;1;0;[4,0,500]\n1;1;2;0;[4,0,600]\n"
                 "2;1;1;0;[4,0,500][5,0,20]\n2;1;2;0;[4,0,700]");
        chests_ = make<StarChests>();
    }

    bool available(int number) const {
        const auto* menu = chests_->getChildByName<Menu>("starChests");
        return menu->getChildByTag<MenuItem>(kFirstButtonTag + number - 1)->isEnabled();
    }
    /// For each card of the chest, whether it carries the claimed mark.
    std::vector<bool> marks(int number) const {
        std::vector<bool> marked;
        const Node* group = chests_->getChildByName(formatText("chestCards%d", number));
        for (const Node* card : group->getChildren()) {
            const Node* mark = card->getChildByTag(kClaimedMarkTag);
            marked.push_back(mark != nullptr);
            if (mark) {
                EXPECT_NE(mark->getShader(), nullptr) << "a claimed card is grey with its mark";
            }
        }
        return marked;
    }

    RefPtr<StarChests> chests_;
};

TEST_F(StarChestsTest, AStatusCountsOnlyForTheChapterThatAskedAndWhileItIsTheNewest) {
    chests_->showChapter(1, 1);
    chests_->showChapter(2, 1);  // Elite, before the normal chapter's answer has come.
    EXPECT_EQ(answer("loadstarrewardstatus;0;0"), "loadstarrewardstatus;1;1");
    EXPECT_TRUE(!available(1) && !available(2)) << "the normal chapter's claims are not the elite one's";
    EXPECT_EQ(answer("loadstarrewardstatus;0;2"), "loadstarrewardstatus;2;1");
    EXPECT_TRUE(available(1) && !available(2));
    EXPECT_THAT(marks(2), testing::ElementsAre(true));

    // Of two cards on one spot, the first, under the other, is the chest's.
    chests_->showChapter(2, 1);
    EXPECT_EQ(answer("loadstarrewardstatus;0;1"), "loadstarrewardstatus;2;1");
    EXPECT_TRUE(!available(1) && available(2));
    EXPECT_THAT(marks(1), testing::ElementsAre(true, false));
    EXPECT_THAT(marks(2), testing::ElementsAre(false));
    EXPECT_TRUE(sentNothing());
}

// A claim whose list of rewards came cut pays none of them: its outcome is unknown, and the chest stays as it was.
TEST_F(StarChestsTest, AClaimWhoseRewardsCameCutPaysNothing) {
    chests_->showChapter(2, 1);
    EXPECT_EQ(answer("loadstarrewardstatus;0;0"), "loadstarrewardstatus;2;1");
    const int gold = player()->getGold();
    chests_->getChildByName<Menu>("starChests")->getChildByTag<MenuItem>(kFirstButtonTag)->activate();
    EXPECT_EQ(answer("getstarreward;0;1;2;4,0,500"), "getstarreward;2;1;1");
    EXPECT_EQ(player()->getGold(), gold);
    EXPECT_EQ(takeToast(), "Answer lost");
    EXPECT_TRUE(available(1));
    // The status and the account, asked for again, are left unanswered.
    takeTogether(2);
}

}  // namespace
