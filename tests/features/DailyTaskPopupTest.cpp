// The score of the daily tasks, added up from a "loaddailytask" reply.

#include "core/Configs.h"
#include "core/Reply.h"
#include "engine/text/Label.h"
#include "features/tasks/DailyTaskPopup.h"
#include "tests/support/ScriptTest.h"

namespace {

class DailyTaskPopupTest : public ScriptTest {
protected:
    DailyTaskPopupTest() {
        folder().write("daily_task.debug",
                       "mid;total_process;gain_score;star;deed\n2;3;20;2;a\n3;1;10;3;b\n9;1;60;1;c\n10;2;40;2;d\n");
        configs()->clearCaches();
        popup_ = stage(DailyTaskPopup::create());
    }
    ~DailyTaskPopupTest() override { configs()->clearCaches(); }

    /// The score label after the reply; it lies in the score panel.
    std::string score(const std::string& reply) const {
        popup_->updateItems(Reply::parse(reply));
        for (const RefPtr<Node>& child : popup_->getChildren()) {
            if (auto* label = child->getChildByName<Label>("score")) return label->getString();
        }
        return "";
    }

    RefPtr<DailyTaskPopup> popup_;
};

TEST_F(DailyTaskPopupTest, FinishedTasksAddTheirPointsUpToTheFullScore) {
    // Progress beyond a task's count finishes it; a task that no row has is ignored.
    EXPECT_EQ(score("0;0;3;2,7;3,1;77,5"), "Score 30/100");
    EXPECT_EQ(popup_->get_current_score(), 30);
}

TEST_F(DailyTaskPopupTest, TheScoreNeverPassesTheTotal) {
    EXPECT_EQ(score("0;0;4;2,3;3,1;9,1;10,2"), "Score 100/100");
}

TEST_F(DailyTaskPopupTest, AFailedListLeavesTheScoreAtNothing) {
    EXPECT_EQ(score("-1"), "Score 0/100");
    EXPECT_EQ(score("42"), "Score 0/100");
}

}  // namespace
