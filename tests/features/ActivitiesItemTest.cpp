// A reward row of the sample activity "Level Rush", drawn and claimed by its script.

#include <fmt/format.h>

#include "core/LuaDelegate.h"
#include "core/Reply.h"
#include "engine/lua/Dispatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/values/Values.h"
#include "features/activities/ActivitiesItem.h"
#include "model/notices/ActReward.h"
#include "tests/model/ModelTest.h"
#include "tests/support/ScriptTest.h"
#include "ui/buttons/FixedButton.h"
#include "ui/layout/VLUIView.h"

using ::testing::AnyOf;

namespace {

constexpr int kLevelRush = 1;

class ActivitiesItemTest : public ScriptTest {
protected:
    ActivitiesItemTest() {
        LuaDelegate::register_lua_engine();
        engine::lua::setRefusalObserver([](const std::string& call) { ADD_FAILURE() << "refused: " << call; });
        SpriteFrameCache::getInstance()->addSheet("ui_full_hd.plist");
        reward_ = ActReward::create(String::create("([4,0,3000],[5,0,20],[2,1,2])"), 1, 5, 0, kLevelRush);
        row_ = stage(ActivitiesItem::create(reward_));
        row_->show();
    }
    ~ActivitiesItemTest() override { engine::lua::setRefusalObserver({}); }

    VLUIView* view() const {
        for (const RefPtr<Node>& child : row_->getChildren()) {
            if (auto* layout = dynamic_cast<VLUIView*>(child.get())) return layout;
        }
        return nullptr;
    }
    Node* button() const { return view()->getNode("getButton"); }

    static Reply reply(const std::string& content) { return Reply::parse(content); }

    RefPtr<ActReward> reward_;
    RefPtr<ActivitiesItem> row_;
};

TEST_F(ActivitiesItemTest, TheScriptGivesTheRowItsLayoutItsStateAndItsRewards) {
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->label("need")->getString(), "Reach level 5");
    for (const char* avatar : {"avatar1", "avatar2", "avatar3"}) {
        EXPECT_GT(view()->getNode(avatar)->getChildrenCount(), 0) << avatar;
    }
    auto* disabled = dynamic_cast<FixedButton*>(button());
    ASSERT_NE(disabled, nullptr);

    row_->setSituation(ActivitiesItem::kClaimable);
    Node* enabled = button();
    EXPECT_NE(enabled, disabled);
    row_->setSituation(ActivitiesItem::kClaimable);
    EXPECT_EQ(button(), enabled) << "the same state again rebuilds nothing";
    EXPECT_EQ(reward_->getSituation(), ActivitiesItem::kClaimable);
}

// A hero or soldier is coloured by the star that its reward names, whatever the unit's own record makes of it.
TEST_F(ActivitiesItemTest, AUnitRewardIsNamedInTheColourOfTheStarThatItNames) {
    const struct {
        const char* reward;
        Color color;
    } cases[] = {
        {"0,4,5,5", {253, 39, 235}},    {"0,4,5,4", {39, 205, 253}}, {"1,4,1,2", {96, 255, 0}},
        {"1,4,1,6", {39, 205, 253}},     // a soldier has five stars at most, but the reward names six
        {"0,9999,1,5", {253, 39, 235}},  // a hero that the tables do not know
    };
    for (const auto& c : cases) {
        const Label* caption = nullptr;
        for (const RefPtr<Node>& part : ActivitiesItem::getAvatarFromString(c.reward)->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(part.get())) caption = label;
        }
        ASSERT_NE(caption, nullptr) << c.reward;
        EXPECT_EQ(caption->getColor(), c.color) << c.reward;
    }
}

// Every row hears every claim, so only the one whose ids the reply names is told.
TEST_F(ActivitiesItemTest, OnlyTheClaimingRowsOwnSuccessReachesTheScript) {
    row_->setSituation(ActivitiesItem::kClaimable);
    for (const char* other : {"0;1;2;0", "0;2;1;0", "75", "0;1"}) {
        row_->onAchieveReward(reply(other));
        EXPECT_EQ(row_->getSituation(), ActivitiesItem::kClaimable) << other;
    }
    row_->onAchieveReward(reply("0;1;1;2;4,0,3000,0;5,0,20,0"));
    EXPECT_EQ(row_->getSituation(), ActivitiesItem::kClaimed);
    auto* label = dynamic_cast<Label*>(button());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Claimed");
}

// Two rows of one activity claim before the first answer comes: each row's script hears of its own claim.
class ActivityClaimsTest : public ModelTest {
protected:
    static constexpr int kActivity = 9;

    ActivityClaimsTest() {
        LuaDelegate::register_lua_engine();
        run("claimed = {}");
        folder().write(fmt::format("activities{}.lua", kActivity), fmt::format(R"(
            function act{0}_showAct_Item(row) end
            function act{0}_onAchieveReward(row, reply) claimed[#claimed + 1] = row:getSectionID() end
        )",
                                                                               kActivity));
    }

    ActivitiesItem* row(int section) {
        ActReward* reward = ActReward::create(String::create("([4,0,100])"), section, 5, 0, kActivity);
        return stage(ActivitiesItem::create(reward));
    }
    static std::string claimed() { return run("return table.concat(claimed, ' ')"); }
};

// The replies may come in either order; each row must hear its own.
TEST_F(ActivityClaimsTest, EachRowHearsItsOwnReplyWhenTwoClaimsCross) {
    row(1)->achieveReward();
    row(2)->achieveReward();
    answerTogether({fmt::format("act;0;{};1;1;4,0,100", kActivity), fmt::format("act;0;{};2;1;4,0,100", kActivity)});
    EXPECT_THAT(claimed(), AnyOf("1 2", "2 1"));
}

}  // namespace
