// What reaches the hero in a campaign battle, and what stops it.

#include "battle/BattleScene.h"
#include "battle/common/StrikeRules.h"
#include "battle/enemy/Demon.h"
#include "battle/enemy/Enemy.h"
#include "core/GameTypes.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/values/Array.h"
#include "model/Player.h"
#include "model/units/Hero.h"
#include "tests/support/ScriptTest.h"

namespace {

constexpr int kPlainDamage = 0;

class BattleSceneTest : public ScriptTest {
protected:
    BattleSceneTest() {
        folder().write("dungeon_normal_1_1.debug", "Wave 1\n0;0;0;0;0;0;0\n0;0;1;0;0;0;0\n0;0;0;0;0;0;0\n8016\n");
        for (const char* sheet : {"ui_full_hd.plist", "hero_portrait.plist"}) {
            SpriteFrameCache::getInstance()->addSheet(sheet);
        }
        Director::getInstance()->replaceScene(battle_);
        hero_ = Hero::create(1, 3, 1);
        hero_->setId(1);
        Player::getInstance()->setHeros(Array::create({hero_}));
        Player::getInstance()->setActiveHeroId(1);
        battle_->initBattle(kDungeonNormal, 1, 1);
        battle_->resumeFromCount(0);
        step(1);
        // The demon holds still, so that only the test hurts the hero.
        for (Demon* demon : battle_->getEnemy()->getDemonGrid()->items<Demon>()) demon->setHarmEffect(kHarmStun, 60);
    }
    ~BattleSceneTest() override {
        battle_->clean();
        Player::getInstance()->setHeros(Array::create());
    }

    BattleScene* battle_ = BattleScene::getInstance();
    RefPtr<Hero> hero_;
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
