// What reaches the hero in a campaign battle, and what stops it.

#include <functional>

#include "battle/ClickBall.h"
#include "battle/common/StrikeRules.h"
#include "battle/skills/HeroSkill.h"
#include "core/Configs.h"
#include "tests/battle/BattleFixture.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int kPlainDamage = 0;

class BattleSceneTest : public BattleFixture {
protected:
    BattleSceneTest() : BattleFixture("Wave 1\n0;0;0;0;0;0;0\n0;0;1;0;0;0;0\n0;0;0;0;0;0;0\n8016\n") { begin(1); }

    /// A ball of 20 × 20 thrown from 250 units below the point where it waits, over the formation, for a second.
    ClickBall* throwBall(int damage, int damageType) {
        Sprite* image = Sprite::create();
        image->setContentSize({20, 20});
        ClickBall* ball = ClickBall::create(image, damage, damageType, 1, kBallStop);
        battle_->addEffectNode(ball);
        ball->setPosition(kBallStop - Point{0, 250});
        ball->rise();
        return ball;
    }

    static constexpr Point kBallStop{160, 400};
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

// A tap on the ball, edges included, stops it; once a ball has ended, its time running out only makes a sound. Here
// the tap comes 0.1 s before the time is up.
TEST_F(BattleSceneTest, ATappedBallNeverStrikes) {
    const int hp = hero_->getCurHp();
    const RefPtr<ClickBall> ball = throwBall(hp, kPlainDamage);
    step(0.45);
    EXPECT_NE(ball->getPosition(), kBallStop) << "it flies 500 units a second";
    step(0.1);
    EXPECT_EQ(ball->getPosition(), kBallStop);

    step(0.85);
    tap(kBallStop + Point{11, 0});
    EXPECT_TRUE(ball->getParent()) << "a tap beside the ball goes by it";
    tap(kBallStop + Point{10, 10});
    step(0.35);
    EXPECT_FALSE(ball->getParent());
    battle_->updateHP(0);
    EXPECT_EQ(hero_->getCurHp(), hp) << "the time was up while the tapped ball shrank";
}

TEST_F(BattleSceneTest, ABallThatIsNotTappedStrikesTheHero) {
    const int hp = hero_->getCurHp();
    const RefPtr<ClickBall> ball = throwBall(20, kDamageShareOfCurrent);
    step(1.55);
    EXPECT_EQ(ball->getChildByTag(22), nullptr) << "the crosshair goes as it strikes";
    tap(ball);
    step(1);
    EXPECT_EQ(hero_->getCurHp(), hp - hp * 20 / 100) << "a share of the hit points, with no defence";
    EXPECT_FALSE(ball->getParent()) << "the ball lands on the hero";
}

// A skill's cooldown waits while the battle is paused, and runs on once it resumes.
TEST_F(BattleSceneTest, SkillCooldownsWaitForAPausedBattle) {
    HeroSkill* skill = nullptr;
    const std::function<void(Node*)> find = [&](Node* node) {
        for (Node* child : node->getChildren()) {
            auto* found = dynamic_cast<HeroSkill*>(child);
            if (found && !found->isLocked() && !found->needToSelectTarget()) skill = found;
            if (!skill) find(child);
        }
    };
    find(battle_);
    ASSERT_TRUE(skill) << "an unlocked skill that needs no target";
    skill->start(battle_->getEnemy()->getDemonGrid(), false, -1);
    step(0.2);
    ASSERT_TRUE(skill->isCooling());

    battle_->pause(true);
    step(skill->getCoolDown() + 1);
    EXPECT_TRUE(skill->isCooling());
    battle_->pause(false);
    step(skill->getCoolDown() + 0.5);
    EXPECT_FALSE(skill->isCooling());
}

}  // namespace

namespace {

class BossBallTest : public BattleFixture {
protected:
    BossBallTest() : BattleFixture("Wave 1\n0;0;-1;-1;-1;0;0\n0;0;-1;2;-1;0;0\n0;0;0;0;0;0;0\n901\n") {
        // The stage's waves would otherwise be those that an earlier test read.
        configs()->clearCaches();
        begin(1);
    }
    ~BossBallTest() override { configs()->clearCaches(); }
};

// A ball outlives the boss that threw it only to fade: it strikes neither during the boss's death nor after the
// battle is won. While the boss stands it strikes as ever.
TEST_F(BossBallTest, ABallOfAFallenBossStrikesNothing) {
    step(3);
    Foe* boss = battle_->getEnemy()->getBoss();
    ASSERT_TRUE(boss && boss->isAlive());
    for (Foe* unit : battle_->getEnemy()->getDemonGrid()->items<Foe>()) unit->pause();
    const int hp = hero_->getCurHp();

    const auto throwBall = [this] {
        Sprite* image = Sprite::create();
        image->setContentSize({20, 20});
        ClickBall* ball = ClickBall::create(image, 20, kDamageShareOfCurrent, 1, {160, 400});
        battle_->addEffectNode(ball);
        ball->setPosition({160, 400});
        ball->Clickable();
        return RefPtr<ClickBall>(ball);
    };
    const RefPtr<ClickBall> standing = throwBall();
    step(2);
    EXPECT_EQ(hero_->getCurHp(), hp - hp * 20 / 100) << "the ball of a boss that stands strikes";

    const int struck = hero_->getCurHp();
    const RefPtr<ClickBall> orphan = throwBall();
    boss->hit(1000000, 1, 100, 0);
    ASSERT_FALSE(boss->isAlive());
    step(1.1);
    EXPECT_TRUE(orphan->getParent()) << "it fades first";
    step(0.5);
    EXPECT_FALSE(orphan->getParent());
    EXPECT_EQ(hero_->getCurHp(), struck);
}

}  // namespace

// A battle that another scene replaces answers nothing more: what it asked goes down unanswered, and no close of the
// battle runs twice from over the home page.
TEST_F(BattleSceneTest, WhatTheBattleAskedGoesDownWhenAnotherSceneReplacesIt) {
    battle_->pausePop(nullptr);
    step(0.3);
    const RefPtr<Popup> asked = PopupManager::getInstance()->getCurPop();
    ASSERT_TRUE(asked);
    Director::getInstance()->replaceScene(Scene::create());
    step(0.1);
    EXPECT_TRUE(asked->isClosed());
    EXPECT_FALSE(asked->getParent());
    EXPECT_FALSE(PopupManager::getInstance()->getCurPop());
}
