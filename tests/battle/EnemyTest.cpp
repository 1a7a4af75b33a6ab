/*
 * Tests demons, bosses and the waves that bring them, against small monster and skill tables that
 * the fixture writes. Single units are staged with spawn or spawnBoss and need only time to pass,
 * while their overridden hooks record strikes and releases instead of passing them to a battle.
 * Whole formations come from stageWaves and advance through run, which calls check after every
 * frame, since waves and refills move on there. Most tests place an event at a chosen moment of a
 * cooldown or cast, so their step times follow from the table values.
 */
#include "battle/enemy/BossSpine.h"
#include "battle/enemy/DemonSpine.h"
#include "battle/enemy/Enemy.h"
#include "core/Events.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Values.h"
#include "tests/core/CoreTest.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePhase.h"

namespace {

// These constants are uids in the monster table, and the skill table uses the same uid for a
// boss's skill. Uids 1 and 5 have no skill.
constexpr int kImp = 1;
constexpr int kBoss = 2;
constexpr int kBreakableBoss = 3;
constexpr int kShieldedBoss = 4;
/// A ball thrower whose attack comes due in the middle of its first skill's cast, after its first ball has flown.
constexpr int kThrowingBoss = 6;
/// A boss that rests only half a second between its attacks.
constexpr int kRestlessBoss = 7;
// Seconds that a new demon is given to arrive before a test expects it to be alive and strikes it.
constexpr float kLanding = 0.6f;

// The columns past "castCD" are read and left empty.
constexpr char kMonsters[] =
    "uid;mid;star;isboss;hp;damage;attackType;castCD;range;defence;magic_defence;combo;crit;hit;dodge;antiCrit\n"
    "1;8;1;1;100;20;1;{1,1}\n"
    "2;901;4;0;1000;50;1;{100,100}\n"
    "3;901;1;0;1000;50;1;{100,100}\n"
    "4;903;1;0;1000;50;1;{100,100}\n"
    "5;777;1;1;100;20;1;{1,1}\n"
    "6;903;1;0;1000;50;1;{3.5,3.5}\n"
    "7;901;1;0;1000;50;1;{0.5,0.5}\n";

// Each skill comes due after 1 s and is cast for 3 s, so undisturbed a first cast runs from about
// 1 s to 4 s. The flags differ: hits delay skill 2, break skill 3 and do neither to the others.
constexpr char kSkills[] =
    "uid;skilltype;skillCD;casttime;interruptable;delayable;value\n"
    "2;1;1;3;0;1\n"
    "3;1;1;3;1;0\n"
    "4;15;1;3;0;0\n"
    "6;15;1;3;0;0\n"
    "7;1;1;3;0;0\n";

/// Keeps what a unit would hand to the battle.
template <class Base>
class Watched : public Base {
public:
    // The base depends on the template parameter, so its members are found only through this->.
    bool isCasting() const { return this->castBar_.isShown(); }
    bool isCastingSkill() const { return this->skillBar_.isShown(); }
    Node* drawn() const { return this->getFigure(); }

    std::vector<int> strikes;

private:
    // The attack value is noted at the moment of the strike, so a bonus that holds for one strike
    // shows in that entry alone.
    void handOverStrike() override { strikes.push_back(this->getAttack()); }
    void showDamage(int, int) override {}
    void showHealing(int) override {}
};

/// Also counts the skills and balls that a boss hands to the battle.
class WatchedBoss : public Watched<BossSpine> {
public:
    int released = 0;

private:
    void handOverSkill() override { ++released; }
};

class EnemyTest : public CoreTest {
protected:
    EnemyTest() {
        writeTable("monster", kMonsters);
        writeTable("boss_skill_detail", kSkills);
        SpriteFrameCache::getInstance()->addSheet("effect_battle.plist");
    }
    // The guide's state is global and would otherwise reach the tests that follow.
    ~EnemyTest() override {
        guide::guiding = false;
        GuideManager::getInstance()->phaseNode.reset();
    }

    // The figures must be applied before Alive starts the unit. The stage holds the unit, so the
    // plain pointer is good while it stays there.
    template <class T>
    Watched<T>* spawn(int configId) {
        auto* unit = stage(construct<Watched<T>>());
        unit->applyConfig(configId);
        unit->Alive();
        return unit;
    }

    // spawn<BossSpine> would give a Watched<BossSpine>, which has no count of releases.
    WatchedBoss* spawnBoss(int configId) {
        auto* boss = stage(construct<WatchedBoss>());
        boss->applyConfig(configId);
        boss->Alive();
        return boss;
    }

    // The table must be written before Enemy::create, which is told only the stage. The first
    // check brings on the first wave.
    Enemy* stageWaves(const std::string& layout) {
        writeTable("dungeon_normal_9_9", layout);
        enemy_ = stage(Enemy::create(kDungeonNormal, 9, 9));
        enemy_->check();
        return enemy_;
    }

    Demon* cell(int index) const { return enemy_->getDemonGrid()->at<Demon>(index); }

    // Calls check after each frame; with step alone no cell would be refilled and no wave would
    // follow.
    void run(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            stepFrames();
            enemy_->check();
        }
    }

    static void strike(Demon* demon, int damage) { demon->hit(damage, 1, 0, 0); }

    Enemy* enemy_ = nullptr;
};

TEST_F(EnemyTest, DemonStrikesInCyclesAndTheFirstStrikeCarriesItsBuff) {
    auto* imp = spawn<DemonSpine>(kImp);
    imp->setOnceUnderBuff(nullptr, OnceBuff::kAttack, 50);
    step(2.9);
    EXPECT_TRUE(imp->isCasting());

    imp->pause();
    step(5);
    EXPECT_TRUE(imp->strikes.empty());

    imp->resume();
    step(5);
    // The bonus of 50% makes the first strike 20 × 1.5 = 30 and is then used up. The five paused
    // seconds add no strike.
    EXPECT_THAT(imp->strikes, testing::ElementsAre(30, 20));
}

TEST_F(EnemyTest, ControlStatusesCancelTheCastAndHoldTheDemonUntilTheyEnd) {
    for (const int kind : {kHarmStun, kHarmScare, kHarmPetrify, kHarmBlind, kHarmFreeze}) {
        SCOPED_TRACE(kind);
        auto* imp = spawn<DemonSpine>(kImp);
        step(2);
        imp->setHarmEffect(kind, 3);
        step(1);
        // The second status, set at 3 s, moves the end from 5 s to 6 s. At 6.9 s the demon is
        // still in its one-second wait, whereas an end at 5 s would have it casting by then. The
        // strike counted at 9.9 s comes from a whole new cast.
        imp->setHarmEffect(kind, 3);
        step(3.9);
        EXPECT_FALSE(imp->isCasting());
        EXPECT_TRUE(imp->strikes.empty());
        step(3);
        EXPECT_EQ(imp->strikes.size(), 1u);
    }
}

// A skeletal demon's colour comes back only with a stun, a scare or a blinding, and at the end of a flinch.
TEST_F(EnemyTest, ASkeletalDemonKeepsAFlinchsTintThroughFreezingPetrificationAndDeath) {
    for (const int kind : {kHarmFreeze, kHarmPetrify, kHarmStun, kHarmScare, kHarmBlind}) {
        SCOPED_TRACE(kind);
        auto* imp = spawn<DemonSpine>(kImp);
        const Color home = imp->getSprite()->getColor();
        strike(imp, 1);
        step(0.1);
        const Color flushed = imp->getSprite()->getColor();
        ASSERT_NE(flushed, home) << "half way to red";

        // The status arrives in the middle of the flinch. Freezing and petrification leave the
        // colour where it stopped, even after they end; the other three restore it at once.
        imp->setHarmEffect(kind, 1);
        const bool keepsTint = kind == kHarmFreeze || kind == kHarmPetrify;
        EXPECT_EQ(imp->getSprite()->getColor(), keepsTint ? flushed : home);
        step(1.1);
        EXPECT_EQ(imp->getSprite()->getColor(), keepsTint ? flushed : home) << "after the status";
    }

    auto* imp = spawn<DemonSpine>(kImp);
    strike(imp, 1);
    step(0.1);
    const Color flushed = imp->getSprite()->getColor();
    // Death also cuts the flinch short, and the body keeps the half-red colour.
    strike(imp, 500);
    EXPECT_EQ(imp->getSprite()->getColor(), flushed);
    step(3);
    EXPECT_FALSE(imp->isActive());
}

TEST_F(EnemyTest, PoisonTicksOnceASecondAndCanKill) {
    auto* imp = spawn<DemonSpine>(kImp);
    // Two seconds at 30 a tick take 100 down to 40.
    imp->setHarmEffect(kHarmGreenPoison, 2, 30);
    step(4);
    EXPECT_EQ(imp->getCurHPP(), 40);

    // Healing stops at the maximum: 40 + 90 gives 100, not 130.
    imp->heal(0, 90);
    EXPECT_EQ(imp->getCurHPP(), 100);
    // A stun does not hold up poison: two ticks of 60 kill the stunned demon within three seconds.
    imp->setHarmEffect(kHarmStun, 9);
    imp->setHarmEffect(kHarmRedPoison, 5, 60);
    step(3);
    EXPECT_FALSE(imp->isActive());
}

TEST_F(EnemyTest, PlaceholdersIgnoreEverything) {
    Demon* body = stage(Demon::createFakeDemon(true));
    body->setFakeAlive(true);
    // The loop relies on the harm kinds being numbered without gaps from kHarmStun to
    // kHarmRedPoison.
    for (int kind = kHarmStun; kind <= kHarmRedPoison; ++kind) body->setHarmEffect(kind, 1, 10);
    strike(body, 5000);
    body->kill();
    body->scared();
    body->makeAttack();
    body->cast();
    step(3);
    EXPECT_TRUE(body->isAlive());
    EXPECT_EQ(body->getCurHPP(), 999);
}

TEST_F(EnemyTest, HitsDelayOrBreakASkill) {
    auto* delayed = spawn<BossSpine>(kBoss);
    auto* broken = spawn<BossSpine>(kBreakableBoss);
    step(1.5);
    // Without the hits the cast would end at about 4 s. Six of them push it to about 6 s: still
    // running at 5.8 s, over at 6.2 s.
    for (int i = 0; i < 6; ++i) strike(delayed, 1);
    strike(broken, 1);
    step(0.1);
    EXPECT_FALSE(broken->isCastingSkill());

    step(4.2);
    EXPECT_TRUE(delayed->isCastingSkill());
    step(0.4);
    EXPECT_FALSE(delayed->isCastingSkill());
}

TEST_F(EnemyTest, AbsoluteDefenceLastsForTheCast) {
    auto* boss = spawn<BossSpine>(kShieldedBoss);
    step(1.2);
    // The cast began at about 1 s. Of 1000 hit points only one is lost to all of this, and neither
    // kill nor the stun takes hold. After the cast the same strike counts in full: 999 - 500 =
    // 499.
    strike(boss, 500);
    boss->kill();
    boss->setHarmEffect(kHarmStun, 5);
    EXPECT_EQ(boss->getCurHPP(), 999);

    step(3);
    strike(boss, 500);
    EXPECT_EQ(boss->getCurHPP(), 499);
}

TEST_F(EnemyTest, NothingCutsABossesDeathShort) {
    auto* boss = spawn<BossSpine>(kShieldedBoss);
    // The death has three things to survive: a poison tick still due at 1 s, a throw just begun,
    // and a call to stop the skill. Any of them could halt the death's animation and leave the
    // boss active for good.
    boss->setHarmEffect(kHarmGreenPoison, 1, 1);
    step(0.8);
    boss->throwBall();
    strike(boss, 5000);
    boss->stopSkill();
    step(3);
    EXPECT_FALSE(boss->isActive());
}

TEST_F(EnemyTest, ADyingBossShiftsFromWhereItsFlinchLeftItAndKeepsItsBarrier) {
    constexpr int kBarrierTag = 3567;
    auto* boss = spawn<BossSpine>(kShieldedBoss);
    auto* imp = spawn<DemonSpine>(kImp);
    step(1.2);
    ASSERT_TRUE(boss->getChildByTag(kBarrierTag));
    const float bossHome = boss->getSprite()->getPosition().x;
    const float impHome = imp->getSprite()->getPosition().x;

    strike(boss, 1);
    strike(imp, 1);
    // One frame of the flinch is enough to move both figures to the left of their places.
    stepFrames();
    const float shaken = boss->getSprite()->getPosition().x;
    ASSERT_LT(shaken, bossHome);
    // The barrier still lets one point through, so a boss with one hit point dies in the middle of
    // its cast.
    boss->setCurHPP(1);
    strike(boss, 1);
    strike(imp, 500);

    // A demon's status ends first and puts it back; nothing puts a boss back.
    EXPECT_FLOAT_EQ(boss->getSprite()->getPosition().x, shaken + 5);
    EXPECT_FLOAT_EQ(imp->getSprite()->getPosition().x, impHome + 5);
    EXPECT_TRUE(boss->getChildByTag(kBarrierTag));
    step(3);
    EXPECT_FALSE(boss->isActive());
}

// Balls fly at about 1 s and 2 s of a 3 s cast, and the skill is released at the end of it.
TEST_F(EnemyTest, AThrownBallLeavesTheSkillsCastHoldingTheBoss) {
    auto* boss = spawnBoss(kThrowingBoss);
    // The attack came due at 3.5 s, inside the cast that runs from about 1 s to 4 s, and has to
    // wait.
    step(3.6);
    EXPECT_TRUE(boss->isCastingSkill());
    EXPECT_FALSE(boss->isCasting()) << "the attack waits for the skill";
    step(1.5);
    // Two balls and the skill itself make three releases for each cast, so nine stand for three
    // casts.
    EXPECT_EQ(boss->released, 3);
    step(10);
    EXPECT_EQ(boss->released, 9) << "every cast throws its two balls and releases its skill";
    EXPECT_TRUE(boss->strikes.empty());
    step(3.5);
    EXPECT_EQ(boss->strikes.size(), 1u);
}

TEST_F(EnemyTest, ASkillThatComesDueWhileTheBossAttacksGoesBeforeTheNextAttack) {
    // The first attack begins after 0.5 s, so the skill, due at 1 s, finds the boss busy. It
    // starts after that attack and, with its 3 s cast, is released before 8 s.
    auto* boss = spawnBoss(kRestlessBoss);
    step(3);
    EXPECT_FALSE(boss->strikes.empty());
    EXPECT_EQ(boss->released, 0);
    step(5);
    EXPECT_EQ(boss->released, 1);
}

TEST_F(EnemyTest, TheEndOfAPoisonLeavesASkillToItsRelease) {
    auto* boss = spawnBoss(kBoss);
    step(1.5);
    // The poison runs from 1.5 s to 4.5 s. The cast ends at about 4 s, so the poison ends between
    // the cast and the release, and must neither cancel the skill nor start an attack.
    boss->setHarmEffect(kHarmGreenPoison, 3, 1);
    step(2.7);
    ASSERT_FALSE(boss->isCastingSkill()) << "the skill is being released";
    step(1.5);
    EXPECT_EQ(boss->released, 1);
    EXPECT_FALSE(boss->isCasting());
}

TEST_F(EnemyTest, ADeadBossReleasesNothingThatWasOnItsWay) {
    auto* boss = spawnBoss(kShieldedBoss);
    // The first ball is thrown at about 2 s but has not yet been handed over, and the skill's own
    // release is still ahead. The boss's death must stop both.
    step(2.3);
    ASSERT_TRUE(boss->isCastingSkill());
    boss->setCurHPP(1);
    strike(boss, 1);
    step(3);
    EXPECT_FALSE(boss->isActive());
    EXPECT_EQ(boss->released, 0) << "the ball in its hands";
}

TEST_F(EnemyTest, ASkeletalBossKeepsAPoisonsTintUntilThePoisonEnds) {
    constexpr int kFirstBubbleTag = 9442567;
    auto* boss = spawn<BossSpine>(kBoss);
    boss->setHarmEffect(kHarmRedPoison, 2, 1);
    ASSERT_TRUE(boss->drawn()->getShader());

    step(0.5);
    // This takes away the bubbles only. The tint is a shader on the figure and stays until the
    // poison's two seconds are over.
    boss->unpoison();
    EXPECT_FALSE(boss->getChildByTag(kFirstBubbleTag));
    EXPECT_TRUE(boss->drawn()->getShader());
    step(1.6);
    EXPECT_FALSE(boss->drawn()->getShader());
}

// Only a frame-drawn unit is put back in its own colours when a status ends.
TEST_F(EnemyTest, ASkeletalBossComesOutOfAStatusInTheColourOfItsFlinch) {
    auto* boss = spawn<BossSpine>(kBoss);
    strike(boss, 1);
    step(0.1);
    const Color flinching = boss->getSprite()->getColor();
    ASSERT_NE(flinching, color::kWhite);
    // Called directly, in place of a status that ends, while the flinch is still colouring the
    // figure.
    boss->revert();
    EXPECT_EQ(boss->getSprite()->getColor(), flinching);
}

TEST_F(EnemyTest, ADyingBossTakesItsBarsAwayWithTheirAnimations) {
    auto* boss = spawnBoss(kBoss);
    step(1.5);
    ASSERT_TRUE(boss->isCastingSkill());
    // The reference keeps the aura alive after the boss drops it, so its parent and its actions
    // can still be checked. It is found by its z-order of 2, which leaves out the boss's own
    // sprite.
    RefPtr<Node> aura;
    for (Node* child : boss->getChildren()) {
        if (child->getLocalZOrder() == 2 && child != boss->getSprite()) aura = child;
    }
    ASSERT_TRUE(aura);
    ASSERT_GT(aura->getNumberOfRunningActions(), 0);

    boss->setCurHPP(1);
    strike(boss, 1);
    EXPECT_FALSE(aura->getParent());
    EXPECT_EQ(aura->getNumberOfRunningActions(), 0);
}

TEST_F(EnemyTest, TheTutorialsBossLastsUntilItHasBeenExplained) {
    struct Phase : GuidePhase {
        void preEnter() override {}
        void hideStep() override {}
        void enterStep(int) override {}
    };
    auto* phase = construct<Phase>();
    GuideManager::getInstance()->phaseNode = phase;
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(2);
    auto* boss = spawn<BossSpine>(kBoss);

    // Each step brings five strikes of 300, but a strike that would take too much is ignored. At
    // step 7 one counts, 1000 to 700; at step 8 two more, down to 100; at step 10 the next one
    // kills at -200, and the rest change nothing.
    for (const auto& [step, left] : {std::pair{7, 700}, {8, 100}, {10, -200}}) {
        phase->step = step;
        for (int i = 0; i < 5; ++i) strike(boss, 300);
        EXPECT_EQ(boss->getCurHPP(), left);
    }
}

TEST_F(EnemyTest, WavesRefillTheirCellsAndWaitForTheBoss) {
    int announced = 0;
    const Subscription banner = subscribe(events::kBossIscoming, [&] { ++announced; });
    // Each wave gives its number, three rows of cells and the monster ids. The last row is cells 0
    // to 6 and the first starts at cell 14. Ids go to the marked cells from the lowest up: 5 to
    // cell 6, then 1 to cell 14, and the last 1 refills cell 14 after its first demon dies.
    Enemy* enemy = stageWaves(
        "1\n1;0\n0\n0;0;0;0;0;0;1\n5;1;1\n"
        "2\n0\n0;0;-1;2\n0\n2\n"
        "3\n0\n0\n1\n1\n");
    EXPECT_EQ(enemy->getDemonNum(), 5);
    EXPECT_TRUE(cell(6)->isOfType(Demon::kEmptyType)) << "a monster without art";

    for (int life = 0; life < 2; ++life) {
        run(kLanding);
        ASSERT_TRUE(cell(14)->isAlive());
        strike(cell(14), 100);
        run(0.7f);
    }
    // The boss wave is announced but holds back until sendBossWave is called.
    run(2);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(enemy->getNextWaveNum(), 2);

    enemy->sendBossWave();
    run(kLanding);
    // Cell 10 has the 2 of the boss; the -1 in cell 9 is part of its body and counts as alive with
    // it.
    EXPECT_EQ(enemy->getBossIndex(), 10);
    EXPECT_TRUE(cell(9)->isAlive());
    strike(cell(10), 1000);
    run(3);
    EXPECT_FALSE(enemy->bossExists());
    EXPECT_FALSE(enemy->isCompleted());

    strike(cell(0), 100);
    run(1);
    EXPECT_TRUE(enemy->isCompleted());
}

TEST_F(EnemyTest, ExtraDemonsTakeFreeCellsAndShareTheFormationsDefence) {
    Enemy* enemy = stageWaves("1\n-1;-1;-1;-1;-1;-1;-1\n-1;-1;-1;-1;-1;-1;-1\n1;0;0;-1;-1;-1;-1\n1\n");
    // Cells marked -1 are not free, so of the five extra demons only two find room, in cells 1 and
    // 2.
    enemy->addSpawn(kImp, 5);
    run(kLanding);
    EXPECT_EQ(enemy->getChildrenCount(), 3);

    enemy->damageDef(30, 0.5f, nullptr);
    step(0.3);
    // The second weakening replaces the first and runs until 0.8 s; the first one's end at 0.5 s
    // must not cancel it. The strike at 0.6 s is halved to 20 and the one at 0.9 s does its full
    // 40, which leaves 100 - 60 = 40.
    enemy->damageDef(50, 0.5f, nullptr);
    step(0.3);
    strike(cell(2), 40);
    step(0.3);
    strike(cell(2), 40);
    EXPECT_EQ(cell(2)->getCurHPP(), 40);
}

TEST_F(EnemyTest, AnExtraDemonInADeadDemonsCellKeepsItUntilItDies) {
    Enemy* enemy = stageWaves("1\n-1;-1;-1;-1;-1;-1;-1\n-1;-1;-1;-1;-1;-1;-1\n1;-1;-1;-1;-1;-1;-1\n1;1\n");
    run(kLanding);
    Demon* first = cell(0);
    // The demon dies without any call to check, so the cell is still empty when the extra demon is
    // added. Otherwise the wave's second demon would have taken it.
    strike(first, 100);
    while (first->isActive()) stepFrames();
    enemy->addSpawn(kImp, 1);
    Demon* extra = cell(0);
    ASSERT_NE(extra, first);

    enemy->check();
    EXPECT_EQ(cell(0), extra);
    EXPECT_EQ(enemy->getChildrenCount(), 1);

    // The first life is the extra demon's, the second that of the wave's remaining demon.
    for (int life = 0; life < 2; ++life) {
        run(kLanding);
        ASSERT_TRUE(cell(0)->isAlive());
        strike(cell(0), 100);
        run(1);
    }
    EXPECT_TRUE(enemy->isCompleted()) << "the wave's last demon came once the extra one had died";
}

TEST_F(EnemyTest, CrosshairsEndWithAChoiceOrATapOutside) {
    Enemy* enemy = stageWaves("1\n0\n0;1\n0\n1\n");
    run(kLanding);
    std::vector<Ref*> answers;
    const Subscription chosen =
        subscribe(events::kDemonSelected, [&](Event* event) { answers.push_back(event->getObject<Demon>()); });
    const Subscription cancelled = subscribe(events::kHeroSkillCanceled, [&] { answers.push_back(nullptr); });

    enemy->enableCrosshairs();
    // Cells are 40 units wide and high, so this point is in cell 0, which is empty: the tap gives
    // no answer and the crosshairs stay. The point 60, 60 is in column 1 of row 1, which is cell
    // 8.
    tap(Enemy::kOrigin + Point{20, 20});
    tap(Enemy::kOrigin + Point{60, 60});
    // The choice has already ended the crosshairs, so this tap adds no second answer.
    tap(Enemy::kOrigin + Point{60, 60});
    enemy->enableCrosshairs();
    tap(Enemy::kOrigin + Point{60, -5});
    EXPECT_THAT(answers, testing::ElementsAre(cell(8), nullptr));
    EXPECT_FALSE(enemy->isCrosshairEnabled());
}

}  // namespace
