// The sample attacks and hero skills, in a real battle.

#include <algorithm>

#include "battle/BattleScene.h"
#include "battle/attack/Attack.h"
#include "battle/attack/AttackFactory.h"
#include "battle/board/Matrix.h"
#include "battle/enemy/BossSkill.h"
#include "battle/enemy/Demon.h"
#include "battle/enemy/Enemy.h"
#include "battle/skills/HeroSkill.h"
#include "core/Events.h"
#include "engine/lua/Dispatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "pvp/battle/TowerSkill.h"
#include "tests/battle/BattleFixture.h"

namespace {

/// The cell that is aimed at, with one enemy behind it, one beside it and one far away in the second row.
constexpr int kFront = 2;

// Plays the scripts against a fixed wave of four enemies, so a count of 4 means that the whole
// wave was hurt. A script call that is refused fails the test even when its expectations hold.
class SampleScriptsTest : public BattleFixture {
protected:
    // The last row of zeros and ones is the front one: it holds the enemy aimed at, in the third
    // column, and the one beside it. The row above holds the one behind, also in the third column,
    // and the far one in the seventh.
    SampleScriptsTest() : BattleFixture("Wave 1\n0;0;0;0;0;0;0\n0;0;1;0;0;0;1\n0;0;1;1;0;0;0\n8016;8016;8016;8016\n") {
        engine::lua::setRefusalObserver([](const std::string& call) { ADD_FAILURE() << "refused: " << call; });
    }
    // The observer is not tied to the fixture's life, so it is cleared here or it would stay set
    // for later tests.
    ~SampleScriptsTest() override { engine::lua::setRefusalObserver({}); }

    // Looks only at demons the grid still holds, and skips entries whose type is 0 or lower. A
    // victim counts once, however many hits it took.
    int countHurtEnemies() const {
        int hurt = 0;
        for (const Demon* demon : battle_->getEnemy()->getDemonGrid()->items<Demon>()) {
            hurt += demon->getType() > 0 && demon->getCurHP() < demon->getHP();
        }
        return hurt;
    }
};

TEST_F(SampleScriptsTest, EveryAttackReachesItsVictimsAndEnds) {
    const std::pair<int, int> victimsBySoldier[] = {{1, 1}, {2, 1}, {3, 1},  {4, 1},  {5, 1},
                                                    {6, 3}, {7, 1}, {10, 2}, {202, 1}};
    for (const auto& [type, victims] : victimsBySoldier) {
        // Each type begins its own battle, so that wounds from the attack before are not counted
        // again.
        begin(1);
        Soldier* caster = Soldier::create(type, 1, 1);
        caster->setIndex(0);
        const RefPtr<Attack> attack = AttackFactory::createAttack(caster);
        // A missing attack ends the whole test here, because the next lines call into it.
        ASSERT_TRUE(attack) << type;
        attack->setDamage(120);
        attack->setHitRate(100);
        attack->setHits(2);
        battle_->addAttack(attack);
        step(2);
        EXPECT_TRUE(attack->stopped()) << type;
        EXPECT_TRUE(attack->getHitEffect()) << type;
        EXPECT_EQ(attack->getTarget()->getIndex(), kFront) << type;
        EXPECT_EQ(countHurtEnemies(), victims) << type;
    }
}

TEST_F(SampleScriptsTest, EverySkillDoesWhatItSaysAndLeavesNothingBehind) {
    // Equal victim bounds ask for an exact count. A flag left out is false and is checked as well:
    // the skill must then not heal, shield or strengthen.
    const struct {
        int hero, index, fewestVictims, mostVictims;
        bool heals = false, shields = false, strengthens = false;
    } cases[] = {
        {1, 0, 1, 4},
        {1, 1, 0, 0, false, true},
        {1, 2, 4, 4},
        {2, 0, 1, 3},
        {2, 1, 1, 1},
        {2, 2, 4, 4},
        {3, 0, 0, 0, true},
        {3, 1, 0, 0, true, true},
        {3, 2, 0, 0, true, false, true},
        {4, 0, 1, 1},
        {4, 1, 2, 2},
        {4, 2, 4, 4},
        {5, 0, 1, 1},
        {5, 1, 0, 0, false, false, true},
        {5, 2, 4, 4},
        {9, 0, 1, 1},
        {9, 1, 0, 0},
        {9, 2, 4, 4},
        {201, 0, 1, 1},
        {201, 1, 0, 0, true},
        {201, 2, 4, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << expected.hero << ", skill " << expected.index);
        begin(expected.hero);
        // A rise in health can only show on a hero who is not full. Health and mana are both
        // changed before the readings below, which the later checks compare with.
        battle_->updateHP(hero_->getHp() * 4 / 5);
        battle_->respawnMP(1000);
        const int health = hero_->getCurHp();
        const int mana = battle_->getMana();
        const int attack = hero_->getFinalAttack();

        const RefPtr<HeroSkill> skill = HeroSkill::forHero(*hero_, expected.index);
        battle_->addEffectNode(skill);
        battle_->handleHeroSkill(skill);
        Ref* target = battle_->getEnemy()->getDemonGrid()->at(kFront);
        // A skill that needs a tile is given the soldier at cell 0 instead of the front demon; the
        // same event carries either one.
        if (skill->targetTypeNeeded() == HeroSkill::kTargetTile) target = battle_->getMatrix()->getSoldierAtIndex(0);
        dispatch(events::kDemonSelected, target);
        step(0.2);
        // The price is a third of the mana, rounded down, times the skill's place: from 100, the
        // second skill would leave 100 - 33 * 2 = 34.
        EXPECT_EQ(battle_->getMana(), mana - mana / 3 * (expected.index + 1));
        step(2.5);

        EXPECT_GE(countHurtEnemies(), expected.fewestVictims);
        EXPECT_LE(countHurtEnemies(), expected.mostVictims);
        EXPECT_EQ(hero_->getCurHp() > health, expected.heals);
        EXPECT_EQ(battle_->useShield(false), expected.shields);
        EXPECT_EQ(hero_->getFinalAttack() > attack, expected.strengthens);
        EXPECT_FALSE(skill->isCooling());

        // The buff time is waited on top of the 2.7 seconds already stepped, so the shield and the
        // raised attack must be over.
        step(skill->getBuffTime());
        EXPECT_FALSE(battle_->useShield(false));
        EXPECT_EQ(hero_->getFinalAttack(), attack);
    }
}

// The boss's ink and the sapphire share the way they hold tiles: as many as the row says, until their time is up.
TEST_F(SampleScriptsTest, BoardSkillsHoldTheirTilesForAWhile) {
    constexpr int kInkBoss = 902;  // Its row holds 6 tiles for 5 seconds.
    constexpr int kSapphire = 2;   // At level 1 it holds 2 tiles for 6 seconds.
    const auto held = [this] {
        int count = 0;
        for (int cell = 0; cell < board::kCells; ++cell)
            count += battle_->getMatrix()->getSoldierAtIndex(cell)->isBlocked();
        return count;
    };
    // Each skill is paired with the number of tiles it must hold.
    const std::pair<RefPtr<ScriptedSkill>, int> skills[] = {
        {BossSkill::create(kInkBoss, kInkBoss, 100, 0, {}), 6},
        {TowerSkill::create(kSapphire, 1, 100, 0, {}), 2},
    };
    for (const char* sheet : {"boss902.plist", "effect_pvp_battle.plist"})
        SpriteFrameCache::getInstance()->addSheet(sheet);
    for (const auto& [skill, tiles] : skills) {
        begin(1);
        ASSERT_TRUE(skill);
        skill->play(battle_->getMatrix());
        step(0.1);
        EXPECT_EQ(held(), tiles);
        // With the 0.1 before it this makes 7.1 seconds, longer than both the 5 and the 6 seconds
        // of holding.
        step(7);
        EXPECT_EQ(held(), 0);
    }
}

}  // namespace
