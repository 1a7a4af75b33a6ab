/*
 * Goes through the sample tables row by row and follows each row to what the game would look up
 * from it: texts, skills, the materials for the next star, the experience of a level. A broken
 * link shows up as a null, an empty list or a text that still contains a key or a marker. The
 * config caches are shared, so the fixture empties them before and after each test.
 */
#include "core/Configs.h"
#include "core/TextConfigs.h"
#include "model/bag/Reward.h"
#include "model/pvp/TowerModel.h"
#include "tests/support/ScriptTest.h"

namespace {

/// Whatever the sample world's numbers are, its tables must agree with each other and with the texts.
class SampleWorldTest : public ScriptTest {
protected:
    SampleWorldTest() { configs()->clearCaches(); }
    ~SampleWorldTest() override { configs()->clearCaches(); }

    static auto rows(const std::string& table) { return configs()->getConfig(table)->items<ConfigRow>(); }

    /// A missing text shows as its key, and an unfilled one still has its marker.
    static void expectReadable(const std::string& text) {
        // Callers join several texts into one. An underscore or a marker in any part fails, but
        // the emptiness check fails only when all the parts are empty.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('_'), std::string::npos) << text;
        EXPECT_EQ(text.find("%s"), std::string::npos) << text;
    }
};

TEST_F(SampleWorldTest, EveryUnitHasItsTextsAndAWayToTheNextStar) {
    for (const ConfigRow* row : rows("hero")) {
        const int mid = row->integer("mid");
        const int star = row->integer("star");
        expectReadable(TextConfigs::getHeroType(mid, star) + TextConfigs::getHeroName(mid) +
                       TextConfigs::getHeroInfo(mid) + TextConfigs::getHeroDescription(mid, star));
        for (int skill = 1; skill <= 3; ++skill) {
            EXPECT_NE(configs()->getSkillDetailConfig(mid, skill), nullptr) << mid;
            expectReadable(TextConfigs::getHeroSkillName(mid, skill) + TextConfigs::getHeroSkillUpText(mid, skill, 1));
        }
        EXPECT_GE(row->integer("mp"), configs()->getSystemConfig("hero_mp_cap"));
        // Star 5 is the last and needs no materials. For lower stars the list must exist and hold
        // something.
        EXPECT_TRUE(star == 5 || !configs()->getEnhanceResc(kItemHero, star, row->integer("atype"))->empty());
    }
    for (const ConfigRow* row : rows("soldier")) {
        const int mid = row->integer("mid");
        const int star = row->integer("star");
        expectReadable(TextConfigs::getSoldierName(mid, star) + TextConfigs::getSoldierInfo(mid) +
                       TextConfigs::getSoldierDesc(mid, star, 1) + TextConfigs::getSoldierUlt(mid));
        EXPECT_TRUE(star == 5 || !configs()->getEnhanceResc(kItemSoldier, star, row->integer("atype"))->empty());
    }
}

TEST_F(SampleWorldTest, EveryLevelThatAUnitCanReachHasItsRows) {
    // The number of rows in the user table serves as the highest player level, and the limit at
    // that level is the highest that a unit can reach.
    const int topLevel = configs()->getHeroAndSoldierLevelLimit(static_cast<int>(rows("user").size()));
    ASSERT_GT(topLevel, 1);
    for (int level = 1; level <= topLevel; ++level) {
        EXPECT_GT(configs()->getHeroExp(5, level), 0) << level;
        EXPECT_GT(configs()->getSoldierExp(5, level), 0) << level;
        ASSERT_NE(configs()->getAttackAdjustment(level), nullptr) << level;
    }
}

TEST_F(SampleWorldTest, EverythingInTheBagIsDescribed) {
    for (const auto& [table, kind] :
         {std::pair{"gear", kItemGear}, {"consumable", kItemConsumable}, {"soul", kItemSoul}}) {
        for (const ConfigRow* row : rows(table)) expectReadable(Reward{kind, row->integer("mid")}.description());
    }
    for (int id = 1; id <= std::ssize(rows("items")); ++id) {
        expectReadable(TextConfigs::getResourceName(id) + TextConfigs::getResourceDesc(id) +
                       TextConfigs::getResourceSource(id));
    }
}

TEST_F(SampleWorldTest, ABuildingCostsGoldOrDiamondsButNotBoth) {
    for (const ConfigRow* row : rows("building")) {
        const TowerModel building(row->integer("mid"), row->integer("level"), 0);
        // Comparing two truths for inequality demands exactly one price: 100 gold and 0 diamonds
        // pass, while 100 and 5 fail, and so do 0 and 0.
        EXPECT_NE(building.getUpgradeGold() > 0, building.getUpgradeDiamond() > 0);
        EXPECT_GT(building.getCastCD().x, 0);
        EXPECT_EQ(building.isCastle(), building.getMid() == 1);
    }
}

}  // namespace
