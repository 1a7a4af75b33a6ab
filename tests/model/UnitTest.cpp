/*
 * Checks heroes and soldiers built from comma-separated records or from a kind, a star and a
 * level. The tests compare what the models derive from the tables with worked figures: statistics,
 * power, battle attack and skill levels, and then the pictures they put together. Gear is handed
 * to the statistic methods as a dictionary at each call, while bonus, ratio and current hit points
 * are set on the hero before its attack is read.
 */
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/bag/Gear.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "model/units/UnitLooks.h"
#include "tests/model/ModelTest.h"
#include "tutorial/Guide.h"

namespace {

using HeroTest = ModelTest;
using SoldierTest = ModelTest;

// Files each gear under the position it reports, not under its place in mids, so two kinds with
// the same position would share one key.
Dictionary* outfit(const std::vector<int>& mids, int level) {
    Dictionary* gears = Dictionary::create();
    for (const int mid : mids) {
        Gear* gear = Gear::create(mid, level, 0, 0);
        gears->set(gear->getPosition(), gear);
    }
    return gears;
}

TEST_F(HeroTest, ARecordGrowsFromTheTableByItsLevel) {
    // The id is larger than 32 bits can hold, so it has to be read as a 64-bit number.
    Hero* hero = Hero::createWithString("5000000000,1400,1,77,10,2,4,5,6,2");
    EXPECT_EQ(hero->getId(), 5000000000);
    EXPECT_EQ(hero->getExp(), 77);
    EXPECT_TRUE(hero->getLocked());
    EXPECT_EQ(hero->getSLevel3(), 6);
    EXPECT_THAT((std::vector{hero->getHp(), hero->getMp(), hero->getDamage(), hero->getDefence(),
                             hero->getMagicDefence(), hero->getPrice()}),
                ElementsAre(1450, 99, 190, 48, 31, 380));
}

TEST_F(HeroTest, AnUnknownKindOrACutRecordIsThePlaceholder) {
    for (const Hero* hero : {Hero::create(1, 5, 1), Hero::createWithString("9,14")}) {
        EXPECT_THAT((std::vector{hero->getMid(), hero->getRace(), hero->getStar()}), ElementsAre(0, 1, 4));
    }
}

TEST_F(HeroTest, GearAndSetsAddToTheStatistics) {
    struct Case {
        const char* what;
        bool caster;
        std::vector<int> gears;
        int level;
        std::vector<int> expected;  // Hit points, damage, defence, magic defence.
    };
    // Each row holds totals, to be read against the bare one: the weapon at level 2 lifts the
    // fighter's damage from 100 to 136, and the sixth position at level 3 adds 40 hit points and
    // 12 magic defence.
    const Case cases[] = {
        {"bare", false, {}, 0, {1000, 100, 30, 22}},
        {"a fighter's weapon", false, {1}, 2, {1000, 136, 30, 22}},
        {"a caster's weapon", true, {1}, 2, {800, 168, 10, 20}},
        {"the sixth position counts", false, {6}, 3, {1040, 100, 30, 34}},
        {"two of one set and one of another", false, {2, 3, 5}, 0, {2100, 100, 38, 22}},
        {"three of a set", true, {2, 3, 4}, 0, {3900, 127, 18, 20}},
        {"two whole sets", false, {1, 2, 3, 4, 5, 6}, 0, {8140, 135, 41, 32}},
    };
    for (const Case& c : cases) {
        const Hero* hero = c.caster ? Hero::create(2, 4, 1) : Hero::create(1, 2, 1);
        Dictionary* gears = outfit(c.gears, c.level);
        EXPECT_EQ((std::vector{hero->getHpWithGears(gears), hero->getDamageWithGears(gears),
                               hero->getDefenceWithGears(gears), hero->getMagicDefenceWithGears(gears)}),
                  c.expected)
            << c.what;
    }
}

TEST_F(HeroTest, PowerDividesTheDefencesByTheLevelsFactor) {
    struct Case {
        int level, finalDef, power, powerWithGears;
    };
    // Level 5 has no factor and level 20 a factor of 0: neither divides.
    for (const Case& c : {Case{1, 7, 448, 452}, {10, 19, 839, 841}, {5, 38, 796, 796}, {20, 68, 1501, 1501}}) {
        const Hero* hero = Hero::create(1, 2, c.level);
        EXPECT_EQ(hero->getFinalDef(), c.finalDef) << c.level;
        EXPECT_EQ(hero->getPower(), c.power) << c.level;
        // Null gear is accepted, but the result can differ from getPower: 452 against 448 at level
        // 1. The two agree at levels 5 and 20, where nothing is divided.
        EXPECT_EQ(hero->getPowerWithGears(nullptr), c.powerWithGears) << c.level;
    }
}

TEST_F(HeroTest, BattleAttackTakesItsRatioAndBonus) {
    struct Case {
        int kind, value, hp;
        float ratio;
        int attack;
    };
    // Attack starts at 100 and hit points at 1000. Kind 0 gives nothing at 460 hit points, 10 at
    // 459 and 100 at 0. At 300 the figures fit a raise to 140 that the ratio 1.5 then turns into
    // 210. Kind 1 is added after the ratio: 50 plus 25 is 75. Fractions are dropped, so 125.5
    // becomes 125.
    const Case cases[] = {
        {-1, 10, 1, 1, 100},  {-1, 0, 1000, 1.255f, 125}, {0, 10, 510, 1, 100},
        {0, 10, 460, 1, 100}, {0, 10, 459, 1, 110},       {0, 10, 300, 1.5f, 210},
        {0, 10, 0, 1, 200},   {1, 25, 1000, 0.5f, 75},    {2, 25, 100, 1, 100},
    };
    Hero* hero = Hero::create(1, 2, 1);
    for (const Case& c : cases) {
        // One hero serves all rows, so each row has to overwrite the bonus, the ratio and the hit
        // points of the row before.
        hero->setAttackBonus(c.kind, c.value);
        hero->setAttackRatio(c.ratio);
        hero->setCurHp(c.hp);
        EXPECT_EQ(hero->getFinalAttack(), c.attack) << "kind " << c.kind << " at " << c.hp;
    }

    Hero* lifeless = Hero::create(3, 1, 1);
    lifeless->setAttackBonus(Hero::kDesperationBonus, 10);
    // The attack stays at 100 here, although the same bonus of 10 doubled it for the hero above at
    // 0 hit points.
    EXPECT_EQ(lifeless->getFinalAttack(), 100);
}

TEST_F(HeroTest, CurrentValuesStayInRange) {
    Hero* hero = Hero::create(1, 2, 1);
    // Each value is held between 0 and its own maximum: 5000 ends as 1000 hit points but 90 magic
    // points.
    for (const auto& [value, hp, mp] : {std::tuple{-5, 0, 0}, {50, 50, 50}, {5000, 1000, 90}}) {
        hero->setCurHp(value);
        hero->setCurMp(value);
        EXPECT_EQ(std::pair(hero->getCurHp(), hero->getCurMp()), std::pair(hp, mp));
    }
}

TEST_F(HeroTest, SkillsNeedAStarEachAndTheTutorialsFifthPhase) {
    // The hero has two stars, so the third skill reads 0 although the record gives it level 6.
    const Hero* hero = Hero::createWithString("1,0,1,0,1,2,4,5,6,0");
    const auto levels = [hero] {
        return std::vector{hero->getBattleSkillLevel(0), hero->getBattleSkillLevel(1), hero->getBattleSkillLevel(2)};
    };
    EXPECT_THAT(levels(), ElementsAre(4, 5, 0));
    // The tutorial state is global and the hero is left alone: the levels are worked out at each
    // call, so they come back when the phase reaches 5.
    guide::guiding = true;
    guide::phase = guide::phaseNumbered(4);
    EXPECT_THAT(levels(), ElementsAre(0, 0, 0));
    guide::phase = guide::phaseNumbered(5);
    EXPECT_THAT(levels(), ElementsAre(4, 5, 0));
}

TEST_F(HeroTest, AnEvenStarUsesThePicturesOfTheOneBelow) {
    const Hero* hero = Hero::create(2, 4, 7);
    const std::string star = "ui_detail_informaion_star.png";
    // The picture falls back to l3, while the box keeps l4 and four stars are drawn.
    EXPECT_THAT(describeChildren(hero->getAvatar(false)),
                ElementsAre("hero_avatar_bg.png", "hero2_l3_avatar.png", "ua_hero_box_l4.png", star, star, star, star));

    const Sprite* portrait = hero->getPortrait(true, true, true);
    EXPECT_THAT(describeChildren(portrait),
                ::testing::UnorderedElementsAre("ui_detail_informaion_hero_bg1.png", "Witch", "hero2_l3_portrait.png",
                                                "ui_detail_informaion_level_bar1.png", "ui_detail_informaion_race2.png",
                                                star, "LV 7", "4", "ui_detail_hero_buff.png"));

    const Label* name = hero->getNameLabel(12, true);
    EXPECT_EQ(name->getString(), "Witch+LV 7");
    EXPECT_TRUE(name->getColor() == Color(28, 210, 255));
}

TEST_F(SoldierTest, BothRecordsAreCompletedFromTheTable) {
    const SoldierModel* owned = SoldierModel::createWithString("41,1400,12,9,1,3,2");
    EXPECT_EQ(owned->getId(), 41);
    EXPECT_TRUE(owned->getLocked());
    EXPECT_EQ(owned->getPower(), 91);

    // The short record has three fields and no id; star, damage and price are filled in from the
    // table.
    const SoldierModel* defender = SoldierModel::createWithSimpleString("12,7,20");
    EXPECT_THAT((std::vector{defender->getStar(), defender->getDamage(), defender->getPrice()}),
                ElementsAre(5, 116, 261));
    EXPECT_EQ(describe(defender->getPortrait()->getChildByTag(looks::kPortraitPicture)), "soldier12_l5_portrait.png");

    // Unlike a cut hero record, a cut soldier record gives null, which callers must check for. An
    // unknown kind still gives a soldier, with a power of 0.
    EXPECT_EQ(SoldierModel::createWithSimpleString("12,3"), nullptr);
    EXPECT_EQ(SoldierModel::create(99, 1, 1)->getPower(), 0);
}

}  // namespace
