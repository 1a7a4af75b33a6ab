// What reaches the hero in a campaign battle, and what stops it.

#include "battle/common/StrikeRules.h"
#include "tests/battle/BattleFixture.h"

namespace {

constexpr int kPlainDamage = 0;

class BattleSceneTest : public BattleFixture {
protected:
    BattleSceneTest() : BattleFixture("Wave 1\n0;0;0;0;0;0;0\n0;0;1;0;0;0;0\n0;0;0;0;0;0;0\n8016\n") { begin(1); }
};

// A ball's damage without the ball, as a script deals it, must reach the record from which the loss is decided.
TEST_F(BattleSceneTest, DamageWithoutABallReachesTheHeroAndAFallenHeroStaysDown) {
    const int full = hero_->getHp();
    ASSERT_GT(full, 4);
    EXPECT_EQ(battle_->SpecialDamage(full / 4, kPlainDamage, nullptr), full / 4);
    EXPECT_EQ(hero_->getCurHp(), full - full / 4);

    battle_->SpecialDamage(full, kPlainDamage, nullptr);
    EXPECT_EQ(hero_->getCurHp(), 0);
    battle_->healingHero(1, 50);
    EXPECT_EQ(hero_->getCurHp(), 0);
}

TEST_F(BattleSceneTest, DefenceFactorsReplaceEachOther) {
    const int defence = hero_->getFinalDef();
    ASSERT_GT(defence, 0);
    battle_->reduceHeroDef(30);
    battle_->addHeroDef(10);
    const int before = hero_->getCurHp();
    const int damage = 3 * defence;
    battle_->SpecialDamage(damage, kDamagePhysical, nullptr);
    const float dealt = static_cast<float>(damage) - static_cast<float>(defence) * 1.1f;
    EXPECT_EQ(hero_->getCurHp(), static_cast<int>(static_cast<float>(before) - dealt));
}

TEST_F(BattleSceneTest, AShieldTakesItsChargesOfStrikesButNoneOfABoss) {
    battle_->addShield(1, 2, Sprite::create());
    EXPECT_FALSE(battle_->useShield(true));
    EXPECT_TRUE(battle_->useShield(false));
    EXPECT_TRUE(battle_->useShield(false));
    EXPECT_FALSE(battle_->useShield(false));
}

}  // namespace
