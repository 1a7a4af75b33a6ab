/*
 * Builds enemy bases from raw replies and follows their buildings through waking, blows, poison,
 * skills and the end of the battle. The reply becomes a grid in which towers, the castle and the
 * cells of the castle's body are all reached as Tower, and the tests act on them through cell(),
 * check() and step(), which moves time on. Towers are alive once built, but the castle sleeps
 * until the first check(), so tests that strike it call check() first. Hit points, damage and
 * defence come from the small tables that the fixture writes.
 */
#include "core/Events.h"
#include "core/Reply.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/values/Array.h"
#include "pvp/battle/Castle.h"
#include "pvp/battle/EnemyBase.h"
#include "pvp/battle/Tower.h"
#include "pvp/battle/TowerSkill.h"
#include "tests/core/CoreTest.h"

namespace {

// The columns past "castCD" are read and left empty.
constexpr char kBuildings[] =
    "mid;level;star;iscastle;hp;attackType;damage;defence;magic_defence;crit;castCD;range;combo;requestuserlevel;"
    "requestcastlelevel;upgraderes;recycleres;buildplaces\n"
    "1;1;1;0;1000;1;40;5;5;0;{100,100}\n"
    "2;1;1;1;300;1;20;10;0;0;{100,100}\n"
    "6;1;1;1;300;2;20;0;10;0;{100,100}\n";

constexpr char kGemSkills[] =
    "gemid;level;skillCD;casttime;interruptable;delayable;value\n"
    "2;1;5;3;0;1;2\n";

/// A castle, an arrow tower on cell 3, a second record for that cell, and a gem tower on cell 9.
constexpr char kBase[] = "0;0;1008;Wren;0;0;0;0;0;4;1,1,1,-1,0;2,2,1,3,0;3,2,1,3,0;4,6,1,9,2";

/// A gem tower that counts the skills it hands to the battle.
class WatchedTower : public Tower {
public:
    int released = 0;

private:
    // Replaces the real hand-over, so a release can be counted without a battle to receive the
    // skill.
    void handOverSkill() override { ++released; }
};

class EnemyBaseTest : public CoreTest {
protected:
    // Tables and sprite sheets are put in place here, before a test builds its first building.
    EnemyBaseTest() {
        writeTable("building", kBuildings);
        writeTable("gem_skill", kGemSkills);
        for (const char* sheet : {"effect_battle.plist", "effect_pvp_battle.plist"}) {
            SpriteFrameCache::getInstance()->addSheet(sheet);
        }
    }

    // Makes a gem tower that stands outside any base. The gem and the type are set before
    // applyConfig, which is given only the level and so must find them on the tower.
    WatchedTower* gemTower() {
        auto* tower = stage(construct<WatchedTower>());
        tower->setGem(2);
        tower->setType(Tower::kGemTower);
        tower->applyConfig(1);
        tower->Alive();
        return tower;
    }

    EnemyBase* build(const char* reply) { return stage(EnemyBase::create(Reply::parse(reply))); }
    // Cells run along rows of seven, so index 24 is column 3 of row 3. The castle's own cell gives
    // the castle, and the cells of its body give placeholders.
    static Tower* cell(const EnemyBase* base, int index) { return base->getTowerGrid()->at<Tower>(index); }
};

TEST_F(EnemyBaseTest, BuildingsTakeTheirCellsAndTheCastleTheTopRows) {
    const EnemyBase* base = build(kBase);
    ASSERT_EQ(base->getTowerGrid()->count(), 70u);
    EXPECT_TRUE(cell(base, 3)->isOfType(2));
    EXPECT_EQ(cell(base, 3)->getLevel(), 1);
    EXPECT_TRUE(cell(base, 9)->isOfType(6));
    EXPECT_EQ(cell(base, 9)->getGem(), 2);
    // Columns are 41 points apart, so column 3 stands at 123; the castle, three rows up, has 123
    // in both directions.
    EXPECT_EQ(cell(base, 3)->getPosition(), Point(123, 0));
    EXPECT_TRUE(base->bossExists());
    EXPECT_EQ(base->getBossIndex(), 24);
    EXPECT_EQ(base->getBossPos(), Point(123, 123));
    // These are the fourth and fifth rows, 14 cells in all: the castle on 24 and its body on the
    // other 13.
    for (int index = 21; index < 35; ++index) {
        EXPECT_EQ(cell(base, index)->isFakeBoss(), index != 24) << index;
    }
    EXPECT_TRUE(dynamic_cast<Castle*>(cell(base, 24)));
    EXPECT_TRUE(cell(base, 3)->isAlive());
    EXPECT_FALSE(cell(base, 24)->isAlive());
}

// Records in reply order: a tower on a castle cell before the castle, the castle, a tower on a castle cell after it,
// and a second castle.
TEST_F(EnemyBaseTest, TheCastleTakesItsRowsFromWhateverCameBeforeIt) {
    EnemyBase* base = build("0;0;1008;Wren;0;0;0;0;0;4;2,2,1,22,0;1,1,1,-1,0;3,2,1,23,0;5,1,1,-1,0");
    int towers = 0;
    int castles = 0;
    // Children are counted apart from the grid, because a building can lose its cell and still
    // stand on the base: the first tower and the first castle both do.
    for (const RefPtr<Node>& child : base->getChildren()) {
        // A castle is also a Tower, so it has to be tested for first or it would be counted as
        // one.
        if (dynamic_cast<const Castle*>(child.get())) {
            ++castles;
        } else if (dynamic_cast<const Tower*>(child.get())) {
            ++towers;
        }
    }
    EXPECT_EQ(towers, 1) << "the tower before the castle stands; the one after it finds its cell taken";
    EXPECT_EQ(castles, 2);
    EXPECT_TRUE(cell(base, 22)->isFakeBoss()) << "the castle's body covers the earlier tower's cell";
    EXPECT_TRUE(cell(base, 23)->isFakeBoss());
    const auto* second = dynamic_cast<const Castle*>(cell(base, 24));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, base->getCastle()) << "the last castle record holds the castle's cell";
}

TEST_F(EnemyBaseTest, ABaseWithoutACastleOrAWholeReplyIsBeatenAtOnce) {
    // The second reply announces three records and holds two. Its castle record is whole, yet the
    // base has no castle, since a cut list is not used in part.
    for (const char* reply : {"0;0;1008;Wren;0;0;0;0;0;0", "0;0;1008;Wren;0;0;0;0;0;3;1,1,1,-1,0;2,2,1,3,0"}) {
        EnemyBase* base = build(reply);
        EXPECT_FALSE(base->bossExists()) << reply;
        base->check();
        EXPECT_TRUE(base->isCompleted()) << reply;
    }
}

TEST_F(EnemyBaseTest, TheFirstCheckWakesTheCastleWithItsBody) {
    EnemyBase* base = build(kBase);
    base->check();
    Tower* castle = cell(base, 24);
    EXPECT_TRUE(castle->isAlive());
    EXPECT_TRUE(cell(base, 25)->isAlive());

    // The castle resists an outright kill, and neither stun nor freeze costs it hit points; the
    // other tests bring it down with a blow.
    castle->kill();
    castle->setHarmEffect(kHarmStun, 5);
    castle->setHarmEffect(kHarmFreeze, 5);
    EXPECT_EQ(castle->getCurHP(), 1000);
    EXPECT_TRUE(castle->isAlive());
    EXPECT_FALSE(base->isCompleted());
}

TEST_F(EnemyBaseTest, TheCastleFallingBeatsTheBaseAndATowerFallingIsReported) {
    EnemyBase* base = build(kBase);
    base->check();
    int reported = 0;
    base->listen(events::kTowerDefeated, [&reported] { ++reported; });

    cell(base, 3)->kill();
    cell(base, 24)->hit(5000, 1, 100, 0);
    step(5);
    base->check();
    // The castle's fall is reported through the same event as the tower's, hence 2.
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(base->isCompleted());
    EXPECT_FALSE(cell(base, 25)->isAlive());
    base->check();
    EXPECT_FALSE(cell(base, 24)->isAlive()) << "a fallen castle is not woken again";
}

TEST_F(EnemyBaseTest, TheCastleFallsWhereItStandsEvenMidFlinch) {
    EnemyBase* base = build(kBase);
    base->check();
    Tower* castle = cell(base, 24);
    const Point resting = castle->getSprite()->getPosition();
    castle->hit(10, 1, 0, 0);
    // Long enough for the flinch to move the sprite and too short for it to end.
    step(0.01f);
    ASSERT_NE(castle->getSprite()->getPosition(), resting) << "the flinch has begun";
    castle->hit(5000, 1, 100, 0);
    // No time passes after the killing blow, so the blow itself must put the sprite back before
    // the fall is drawn.
    EXPECT_EQ(castle->getSprite()->getPosition(), resting);
}

// A castle battle holds only the fall of its own castle's grade, which the castle loads itself.
TEST_F(EnemyBaseTest, TheCastleFallsThroughTheFramesOfItsOwnGrade) {
    EnemyBase* base = build(kBase);
    base->check();
    Tower* castle = cell(base, 24);
    castle->hit(5000, 1, 100, 0);
    step(0.05f);
    const SpriteFrame* fall = SpriteFrameCache::getInstance()->getFrame("tower1_l1_f_d0.png");
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(castle->getSprite()->getTexture(), fall->getTexture());
}

TEST_F(EnemyBaseTest, HitsAndHealsOnTowers) {
    EnemyBase* base = build(kBase);
    Tower* arrows = cell(base, 3);
    // The defence of 10 exceeds the damage of 8, so the smallest loss of 1 applies.
    arrows->hit(8, 1, 100, 0);
    EXPECT_EQ(arrows->getCurHP(), 299) << "a defence above the damage still costs 1";
    arrows->hit(200, 1, -200, 0);
    EXPECT_EQ(arrows->getCurHP(), 298) << "a miss still costs 1";
    // Only 2 points are missing, and healing stops at the full 300.
    arrows->heal(0, 50);
    EXPECT_EQ(arrows->getCurHP(), 300);

    // Going by the result, this strengthens the defence: 110 less the tower's own 10 and the added
    // 50 leaves 50, which takes 300 to 250.
    base->damageDef(50, 5, nullptr);
    arrows->hit(110, 1, 100, 0);
    EXPECT_EQ(arrows->getCurHP(), 250);
    step(0.1f);
    EXPECT_EQ(arrows->getSprite()->getColor(), color::kWhite) << "a building shakes without turning red";

    arrows->hit(5000, 1, 100, 0);
    EXPECT_EQ(arrows->getCurHP(), 0) << "a hit leaves a building at 0";
    EXPECT_FALSE(arrows->isAlive());
}

TEST_F(EnemyBaseTest, ABlowAtATowerRollsWhetherItLandsBeforeWhetherItIsCritical) {
    EnemyBase* base = build(kBase);
    Tower* arrows = cell(base, 3);
    // A seed whose first two draws are apart, so that a rate between them tells which roll decided what.
    int64_t seed = 1;
    float first = 0;
    float second = 0;
    for (;; ++seed) {
        Random::seed(seed);
        first = Random::percent();
        second = Random::percent();
        if (first + 2 < second) break;
    }
    // Lies above the first draw and below the second. With draws of 20.4 and 30, between is 21.
    const int between = static_cast<int>(first) + 1;
    Random::seed(seed);
    // The third argument is added to a landing chance of 100, so between - 100 makes that chance
    // equal to between; the fourth is the critical chance. Were the rolls swapped, the blow would
    // miss and cost 1.
    arrows->hit(50, 1, between - 100, between);
    // The plain blow costs 50 less the defence of 10, so 300 becomes 260.
    EXPECT_EQ(arrows->getCurHP(), 260) << "the first draw lands the blow, the second is not critical";
}

TEST_F(EnemyBaseTest, APetrifiedGemTowerCastsItsSkillAgainAfterwards) {
    EnemyBase* base = build(kBase);
    Tower* gem = cell(base, 9);
    EXPECT_TRUE(gem->isScheduled(&Foe::castSkill));
    // Petrifying takes the skill off the schedule, and it has to be put back when the 2 seconds
    // are over, or the tower would stay idle.
    gem->setHarmEffect(kHarmPetrify, 2);
    EXPECT_FALSE(gem->isScheduled(&Foe::castSkill));
    step(2.5);
    EXPECT_TRUE(gem->isScheduled(&Foe::castSkill));
}

// The skill comes due at 5 s, charges for 3 s, and the gem's 0.6 s animation then releases it.
TEST_F(EnemyBaseTest, AGemTowerThatFallsDuringItsSkillReleasesNothing) {
    WatchedTower* standing = gemTower();
    WatchedTower* falling = gemTower();
    // The release is due at 8.6 s, so 0.3 s are left when one tower falls; the next step runs to
    // 9.3 s.
    step(8.3);
    ASSERT_EQ(standing->released, 0);
    falling->kill();
    step(1);
    EXPECT_EQ(standing->released, 1);
    EXPECT_EQ(falling->released, 0);
}

TEST_F(EnemyBaseTest, AOneStrikeBuffRaisesTheNextShotAndTheSkill) {
    EnemyBase* base = build(kBase);
    Tower* arrows = cell(base, 3);
    // The tower's damage is 20, and a buff of 50 percent makes it 30. Had the skipped buff of 90
    // been applied, the attack would read 38.
    base->setBuff(1, 0, 50, false, false);
    EXPECT_EQ(arrows->getAttack(), 30);
    base->setBuff(1, 0, 90, true, false);
    EXPECT_EQ(arrows->getAttack(), 30) << "a skipped buff changes nothing";
    arrows->setFakeAlive(false);
    EXPECT_TRUE(arrows->isAlive()) << "only the castle's body can be made to look alive";
}

TEST_F(EnemyBaseTest, PoisonTicksEverySecondAndAloneTakesABuildingBelowZero) {
    // These must match the tags the tower gives its children; with other values the checks for an
    // absent child would pass without proving anything.
    constexpr int kFirstBubble = 9442567;
    constexpr int kStatusChild = 983020;
    EnemyBase* base = build(kBase);
    Tower* arrows = cell(base, 3);
    arrows->setHarmEffect(8, 5);
    EXPECT_FALSE(arrows->getChildByTag(kStatusChild)) << "an unknown kind does nothing";

    // Three ticks of 40, one a second, take 300 to 260 and then to 180. The later check at 180
    // shows that no fourth tick follows.
    arrows->setHarmEffect(kHarmGreenPoison, 3, 40);
    EXPECT_TRUE(arrows->getChildByTag(kFirstBubble));
    step(1.05);
    EXPECT_EQ(arrows->getCurHP(), 260);
    step(2);
    EXPECT_EQ(arrows->getCurHP(), 180);
    step(0.2);
    EXPECT_FALSE(arrows->getChildByTag(kFirstBubble)) << "the bubbles go a moment after the last tick";
    step(2);
    EXPECT_EQ(arrows->getCurHP(), 180);

    // Two ticks of 100 take 180 to 80 and then to -20, so code that reads a building's hit points
    // must allow for negative values.
    arrows->setHarmEffect(kHarmRedPoison, 2, 100);
    step(2.05);
    EXPECT_EQ(arrows->getCurHP(), -20) << "unlike a hit, poison goes on below 0";
    EXPECT_FALSE(arrows->isAlive());
    arrows->setHarmEffect(kHarmStun, 5);
    EXPECT_FALSE(arrows->getChildByTag(kStatusChild)) << "a fallen building takes no status";
}

TEST_F(EnemyBaseTest, ATowerSkillStartsAtItsTowerAndNeedsNoScript) {
    EnemyBase* base = build(kBase);
    Tower* gem = cell(base, 9);
    // The buff is set before getSkill, whose skill then carries 20 raised by 50 percent, which is
    // 30.
    gem->setOnceUnderBuff(nullptr, 0, 50);
    const RefPtr<TowerSkill> armed = gem->getSkill();
    // The offset moves a cell position to where the grid begins on the screen. Cell 9 is column 2
    // of row 1, at 82 and 41, so its skill starts at 117 and 311.
    EXPECT_EQ(armed->getBossPos(), gem->getPosition() + Point(35, 270));
    EXPECT_EQ(armed->getDamage(), 30) << "the one-strike buff counts";
    EXPECT_EQ(armed->getDamageType(), 2);
    EXPECT_TRUE(armed->getSkillDetail());

    constexpr int kGemWithoutScript = 9;
    const RefPtr<TowerSkill> bare = TowerSkill::create(kGemWithoutScript, 1, 10, 1, {});
    EXPECT_EQ(bare->getBossPos(), Point(35, 270));
    EXPECT_FALSE(bare->getData());
    EXPECT_FALSE(bare->getSkillDetail());
    EXPECT_EQ(bare->getTargetType(), 0);
    // Nothing is compared afterwards: the point is that play returns when there is no data to
    // play.
    bare->play(base);
}

TEST_F(EnemyBaseTest, TheDefenceTeamStrengthensTheCastle) {
    const EnemyBase* alone = build(kBase);
    // The defence team's fields stand before the building records; the castle record is the same
    // as in the other base, so the difference in hit points comes from the team.
    const EnemyBase* defended = build("0;0;1008;Wren;1;3;20;2;2,3,20;3,3,20;1;1,5;2;1,1,1,-1,0;2,2,1,3,0");
    const Tower* castle = cell(defended, 24);
    EXPECT_EQ(cell(alone, 24)->getHP(), 1000);
    EXPECT_GT(castle->getHP(), 1000);
    // The current hit points must rise together with the maximum, or the castle would begin the
    // battle already damaged.
    EXPECT_EQ(castle->getCurHP(), castle->getHP());
    EXPECT_GE(castle->getDamage(), 40);
}

}  // namespace
