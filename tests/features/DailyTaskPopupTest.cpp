// The score of the daily tasks, added up from a "loaddailytask" reply.

#include "core/Configs.h"
#include "core/Format.h"
#include "core/Reply.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/tasks/DailyTaskPopup.h"
#include "tests/support/ScriptTest.h"

namespace {

class DailyTaskPopupTest : public ScriptTest {
protected:
    DailyTaskPopupTest() {
        folder().write("daily_task.debug",
                       "mid;total_process;gain_score;star;deed\n2;3;20;2;a\n3;1;10;3;b\n9;1;60;1;c\n10;2;40;2;d\n");
        configs()->clearCaches();
        SpriteFrameCache::getInstance()->addSheet("ui_full_hd.plist");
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

    /// The picture that a chest, numbered from 1, shows.
    std::string chestPicture(int chest) const {
        const auto* item = findNamed<MenuItemSprite>(popup_.get(), formatText("chest%d", chest));
        if (!item) return "";
        for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            if (auto* picture = dynamic_cast<Sprite*>(image); picture && picture->isVisible()) {
                return picture->getImageName();
            }
        }
        return "";
    }

    template <class T>
    static T* findNamed(Node* node, const std::string& name) {
        for (const RefPtr<Node>& child : node->getChildren()) {
            if (child->getName() == name) return dynamic_cast<T*>(child.get());
            if (T* found = findNamed<T>(child.get(), name)) return found;
        }
        return nullptr;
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

// 70 points reach the copper and silver chests; the copper one was claimed today.
TEST_F(DailyTaskPopupTest, AClaimedChestShowsItselfOpenAndAReachedOneOpenToo) {
    score("0;1;3;2,3;3,1;10,2");
    EXPECT_EQ(chestPicture(1), "ui_daily_task_copper_box1.png");
    EXPECT_EQ(chestPicture(2), "ui_daily_task_silver_box1.png");
    EXPECT_EQ(chestPicture(3), "ui_daily_task_gold_box0.png");
}

TEST_F(DailyTaskPopupTest, AFailedListLeavesTheScoreAtNothing) {
    EXPECT_EQ(score("-1"), "Score 0/100");
    EXPECT_EQ(score("42"), "Score 0/100");
}

}  // namespace
