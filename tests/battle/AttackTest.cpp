/*
 * Drives attacks over a grid of dummy targets and checks which cell they aim at, how damage
 * spreads, and that a failing script ends its attack. Cells are numbered row by row, seven to a
 * row from the front, so column 2 of the third row is cell 16. formUp lays out the grid, shoot
 * creates an attack and starts it, and drive hands the grid to an attack, also to one already
 * flying. The last test checks when hero skills become enabled, without a grid.
 */
#include <cmath>

#include "battle/attack/AttackFactory.h"
#include "battle/enemy/Enemy.h"
#include "battle/skills/HeroSkill.h"
#include "core/Events.h"
#include "engine/values/Values.h"
#include "tests/battle/BoardFixture.h"

namespace {

/// Adds up the factors of the hits that it takes.
class Dummy : public TargetUnit {
public:
    Dummy(int type, int cell, bool boss) : boss_(boss) {
        type_ = type;
        index_ = cell;
        setPosition(Enemy::getDemonPosAt(cell, -1));
    }
    bool isAlive() const override { return type_ != kEmptyType && !dead; }
    bool isBoss() const override { return boss_; }
    // Factors are summed in hundredths, so a full hit counts 100 and a second one would show as
    // 200. Rounding keeps a product just below a whole number from losing one.
    void hit(int, int, int, int, float factor) override { taken += static_cast<int>(std::lround(factor * 100)); }

    int taken = 0;
    bool dead = false;

private:
    bool boss_;
};

class AttackTest : public ScriptTest {
protected:
    /// From the front row on: "." is empty, "d" a demon, "B" the boss and "b" its body.
    void formUp(const std::string& rows) {
        grid_ = Array::create();
        for (const char mark : rows) {
            if (mark == ' ') continue;
            // The count before the unit is added is the cell that the unit is about to get.
            if (mark == 'B') bossCell_ = grid_->count();
            grid_->add(construct<Dummy>(mark == '.' ? 0 : mark == 'b' ? -1 : 8, grid_->count(), mark == 'B'));
        }
    }
    Dummy* unit(int cell) const { return grid_->at<Dummy>(cell); }
    static Soldier* caster(int type, int column) {
        Soldier* soldier = Soldier::create(type, 1, 1);
        soldier->setIndex(column);
        return soldier;
    }
    Attack* shoot(int column, int rule) {
        auto* attack = construct<Attack>(caster(1, column));
        attack->setHits(1);
        // The rule has to be set before drive, which makes the attack pick its target.
        attack->setChooseRule(rule);
        drive(attack);
        return attack;
    }
    // A boss cell of -1 means that the formation has no boss.
    void drive(Attack* attack) { attack->attack(grid_, bossCell_ >= 0, bossCell_); }

    RefPtr<Array> grid_;
    int bossCell_ = -1;
};

TEST_F(AttackTest, AShotThatLosesItsTargetFliesOnToTheNextInItsColumn) {
    formUp("..d.... ....... ..d....");
    // Column 3 is empty in all three rows.
    EXPECT_FALSE(shoot(3, Attack::kChooseColumn)->getTarget());

    Attack* attack = shoot(2, Attack::kChooseColumn);
    EXPECT_EQ(attack->getTarget(), unit(2));
    unit(2)->dead = true;
    // Moves the shot away from its start, so that the new origin can be told from the soldier's
    // place.
    attack->getSprite()->setPosition(100, 250);
    drive(attack);
    EXPECT_EQ(attack->getTarget(), unit(16));
    EXPECT_EQ(attack->getOriginPos(), Point(100, 250));
    EXPECT_EQ(attack->getTargetPos(), Point(117, 369));
}

TEST_F(AttackTest, TheKnightRuleSkipsAnAttackedBossAndStopsAtTheEndOfTheGrid) {
    formUp("...B... ...b... ...d...");
    Attack* attack = shoot(3, Attack::kChooseKnight);
    EXPECT_EQ(attack->getTarget(), unit(3));
    attack->setBossAttacked(true);
    // The search goes on from cell 3, passes over the boss's body in cell 10 and finds the demon
    // in cell 17.
    attack->chooseTarget();
    EXPECT_EQ(attack->getTarget(), unit(17));
    attack->chooseTarget();
    EXPECT_FALSE(attack->getTarget());
}

// The shot aims at cell 3. Cell 2 is beside it, cell 9 is diagonal to it, and the boss stands in
// cell 17 with its body in cells 10, 11 and 18. The column area covers both 10 and 17, yet the
// boss takes 100 and not 200.
TEST_F(AttackTest, TheBuiltInDamageReachesItsAreaAndABossOnlyOnce) {
    const struct {
        int type, area, beside, boss, corner;
    } cases[] = {
        {1, Attack::kAreaSingle, 0, 0, 0},    {1, Attack::kAreaRow, 30, 0, 0},
        {1, Attack::kAreaCross, 100, 100, 0}, {32, Attack::kAreaSquare, 50, 50, 50},
        {1, Attack::kAreaColumn, 0, 100, 0},
    };
    for (const auto& expected : cases) {
        // Laid out anew for each case, because the dummies add up what they take.
        formUp("..dd... ..dbb.. ...Bb..");
        Attack* attack = shoot(3, Attack::kChooseColumn);
        attack->setType(expected.type);
        attack->setDamageArea(expected.area);
        attack->proc_Damage();
        EXPECT_EQ((std::vector{unit(3)->taken, unit(2)->taken, unit(17)->taken, unit(9)->taken}),
                  (std::vector{100, expected.beside, expected.boss, expected.corner}))
            << "area " << expected.area;
    }
}

TEST_F(AttackTest, AMissingOrBrokenScriptNeverLeavesAnAttackHanging) {
    formUp("d......");
    folder().write("AttackFactory.lua", "function getAttackLua(mid) return {filename = mid:getValue() .. '.lua'} end");
    folder().write("2.lua", "function initAttack() end function playAttack(a) a:setCasting() error('oops') end");
    // The factory's script points to 1.lua, which is never written, so there is no attack to
    // start.
    EXPECT_FALSE(AttackFactory::createAttack(caster(1, 0)));

    Attack* attack = AttackFactory::createAttack(caster(2, 0));
    ASSERT_TRUE(attack);
    // With two hits to go and casting already marked, the error must still end the attack.
    attack->setHits(2);
    drive(attack);
    EXPECT_TRUE(attack->stopped());
    EXPECT_EQ(takeErrors().size(), 1u);
}

using HeroSkillTest = ScriptTest;

TEST_F(HeroSkillTest, FollowsTheManaUnlessLockedOrAssisting) {
    HeroSkill* second = HeroSkill::create(1, 3, 1, 1);
    HeroSkill* third = HeroSkill::create(1, 1, 2, 1);
    HeroSkill* assistant = HeroSkill::create(4, 1, 2, 2);
    HeroSkill* locked = HeroSkill::create(1, 0, 0, 1);
    assistant->setAssist();
    // The handler is called directly with the value 2, which is enough for the second skill but
    // not for the third. The assistant has the third skill's slot and is enabled all the same.
    for (HeroSkill* skill : {second, third, assistant, locked}) skill->checkMana(construct<Event>("", 2));

    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(third->isEnabled());
    EXPECT_TRUE(assistant->isEnabled());
    EXPECT_FALSE(locked->isManaAdequate());
    // A friend's skill is ready again once it has cooled down, whatever the mana.
    assistant->setEnabled(false);
    // Called directly, so the test need not wait for the cooldown to run out.
    assistant->cooldownCallBack();
    EXPECT_TRUE(assistant->isEnabled());
    const Dictionary* row = second->getSkillDetail();
    // The skill was created with level 3: the base value covers the first level, and each of the
    // two above it adds one valuediff.
    EXPECT_FLOAT_EQ(second->getValue(), row->number("value") + 2 * row->number("valuediff"));
}

}  // namespace
