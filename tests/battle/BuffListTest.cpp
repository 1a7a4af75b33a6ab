// The hero's buff row: which buff stays when another of its type comes, how the seconds run out, and what the
// skills are told.

#include <string>
#include <vector>

#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffList.h"
#include "battle/skills/HeroSkill.h"
#include "engine/render/Sprite.h"
#include "tests/support/ScriptTest.h"

namespace {

constexpr int kType = 3;
constexpr int kOtherType = 4;

/// Every skill runs a script that writes down what the row tells it, as "add", "tick" or "end" and the skill's level.
class BuffListTest : public ScriptTest {
protected:
    BuffListTest() {
        folder().write("HeroSkillFactory.lua", "function getHeroSkillLua() return {filename = 'Noting.lua'} end");
        folder().write("Noting.lua", R"(
            heard = heard or ""
            local function note(what, skill) heard = heard .. what .. skill:getSkillLevel() .. " " end
            function initHeroSkill() end
            function addBuffByHeroSkill(skill) note("add", skill) end
            function effectOnTimeByHeroSkill(skill) note("tick", skill) end
            function cancelBuffByHeroSkill(skill) note("end", skill) end)");
        row_ = stage(BuffList::create());
    }

    /// What the skills have heard since the last call.
    static std::string heard() {
        std::string text = run("local text = heard; heard = ''; return text");
        if (!text.empty()) text.pop_back();
        return text;
    }

    /// The row does not hold the skills: the skill buttons do.
    HeroSkill* skill(int hero, int level, int index) {
        return skills_.emplace_back(HeroSkill::create(hero, level, index, 1)).get();
    }
    void add(int type, HeroSkill* owner, int seconds) { row_->addBuff(type, Sprite::create(), owner, seconds); }
    Buff* buffOf(int type) const { return row_->getChildByTag<Buff>(type); }

    BuffList* row_ = nullptr;
    std::vector<RefPtr<HeroSkill>> skills_;
};

TEST_F(BuffListTest, TheSameSkillRefreshesAtItsLevelAndReplacesFromAHigherOne) {
    HeroSkill* second = skill(5, 2, 1);
    add(kType, second, 10);
    EXPECT_EQ(heard(), "add2");

    add(kType, skill(5, 1, 1), 4);
    EXPECT_EQ(buffOf(kType)->getBuffTime(), 10) << "a lower level is ignored";
    add(kType, skill(5, 2, 1), 6);
    EXPECT_EQ(buffOf(kType)->getBuffTime(), 6) << "the same level refreshes";
    EXPECT_EQ(heard(), "");

    add(kOtherType, second, 8);
    add(kType, skill(5, 3, 1), 4);
    EXPECT_EQ(heard(), "add2 end2 add3");
    EXPECT_EQ(buffOf(kType)->getBuffTime(), 4);
    EXPECT_EQ(buffOf(kType)->getPositionX(), 20) << "the new buff goes to the end of the row";

    // Another hero, or another skill of the same hero, always takes the type over, whatever its level.
    add(kType, skill(6, 1, 1), 5);
    add(kType, skill(6, 1, 2), 5);
    EXPECT_EQ(heard(), "end3 add1 end1 add1");
}

TEST_F(BuffListTest, ABuffTicksOnceMoreThanItsSecondsAndTheRowCloses) {
    add(kType, skill(5, 1, 1), 2);
    add(kOtherType, skill(5, 2, 2), -2);
    heard();
    ASSERT_EQ(buffOf(kOtherType)->getPositionX(), 20);

    step(2.05);
    EXPECT_EQ(heard(), "tick1 tick2 tick1 tick2");
    EXPECT_EQ(buffOf(kType)->getBuffTime(), 0);

    step(1);
    EXPECT_EQ(heard(), "tick1 end1 tick2") << "the expiry ticks first";
    EXPECT_EQ(buffOf(kType), nullptr);
    EXPECT_EQ(buffOf(kOtherType)->getPositionX(), 0) << "the next buff moves up in the same second";

    row_->setPaused(true);
    step(3);
    EXPECT_EQ(heard(), "") << "a paused battle holds the seconds";
    row_->setPaused(false);
    step(1);
    EXPECT_EQ(heard(), "tick2") << "a permanent buff ticks for ever";
}

TEST_F(BuffListTest, ABuffWithoutSecondsShowsNothingAndEndsUntold) {
    add(kType, skill(5, 1, 1), 0);
    EXPECT_EQ(heard(), "add1");
    EXPECT_EQ(buffOf(kType)->getChildrenCount(), 0);

    step(1.05);
    EXPECT_EQ(heard(), "tick1");
    EXPECT_EQ(buffOf(kType), nullptr);
}

}  // namespace
