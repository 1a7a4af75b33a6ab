/*
 * Builds the pictures that the sample tables call for and searches each node tree for the
 * placeholder that stands for a missing image. Rows of the tables become units or rewards, which
 * make their own nodes, so a failure names the unit or the reward to look up. Skeletons are tested
 * by playing instead: their animations run on a stage while a listener counts the hits. The
 * portrait and interface sheets have to be loaded before any node is built, which the fixture
 * does.
 */
#include <gmock/gmock.h>

#include "core/Configs.h"
#include "core/Format.h"
#include "core/TextureUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Skeleton.h"
#include "model/bag/Reward.h"
#include "model/units/Hero.h"
#include "model/units/SoldierModel.h"
#include "tests/support/PixelTest.h"

namespace {

/// Checks that the sample world's art covers its tables, as the real engine reads it.
class SampleArtTest : public PixelTest {
protected:
    SampleArtTest() {
        Configs::getInstance()->clearCaches();
        for (const char* sheet : {"ui_full_hd.plist", "hero_portrait.plist", "soldier_portrait.plist"}) {
            SpriteFrameCache::getInstance()->addSheet(sheet);
        }
    }
    ~SampleArtTest() override { Configs::getInstance()->clearCaches(); }

    static auto rows(const std::string& table) { return Configs::getInstance()->readConfig(table)->items<ConfigRow>(); }

    // Searches depth first, the node itself included, and stops at the first placeholder. The node
    // must not be null.
    static bool isComplete(Node* node) {
        if (node->getName() == TextureUtils::kMissingImageName) return false;
        for (Node* child : node->getChildren()) {
            if (!isComplete(child)) return false;
        }
        return true;
    }

    /// Plays an animation of each grade to its end, and expects that many "hit" events.
    void expectPlays(const std::string& name, const std::string& animation, int expectedHits) {
        const RefPtr<engine::Skeleton> skeleton = engine::Skeleton::create(name + ".json", name + ".atlas", 0.5f);
        ASSERT_TRUE(skeleton) << name;
        stage(skeleton.get());
        int hits = 0;
        // Only notifications that carry an event can be hits, so the pointer is tested before its
        // name is read.
        skeleton->setListener([&](auto*, int, auto, const engine::SkeletonEvent* event, int) {
            if (event && event->name == "hit") ++hits;
        });
        // The grade is a suffix: "attack", "attack2", "attack3". The count restarts for each, and
        // the animation does not loop, so a hit is not counted again by a repeat.
        for (const char* grade : {"", "2", "3"}) {
            hits = 0;
            EXPECT_TRUE(skeleton->setAnimation(0, animation + grade, false)) << name << ' ' << animation << grade;
            step(2);
            EXPECT_EQ(hits, expectedHits) << name << ' ' << animation << grade;
        }
        skeleton->removeFromParent();
    }
};

TEST_F(SampleArtTest, EveryUnitHasItsPictures) {
    const auto expectPictures = [](const UnitModel* unit) {
        EXPECT_TRUE(isComplete(unit->getAvatar(true))) << unit->getMid() << " star " << unit->getStar();
        EXPECT_TRUE(isComplete(unit->getPortrait(true, true, true))) << unit->getMid() << " star " << unit->getStar();
    };
    for (ConfigRow* row : rows("hero")) expectPictures(Hero::create(row->integer("mid"), row->integer("star"), 1));
    for (ConfigRow* row : rows("soldier")) {
        expectPictures(SoldierModel::create(row->integer("mid"), row->integer("star"), 1));
    }
}

TEST_F(SampleArtTest, EveryRewardHasAnIcon) {
    std::vector<Reward> rewards = Reward::parseList("([4,0,1],[5,0,1],[6,0,1],[10,0,1],[11,0,1])");
    // Gear appears twice because each of its rows is tried as kind 7 and as kind 8.
    for (const auto& [table, kind] : {std::pair{"soul", 3}, {"gear", 7}, {"gear", 8}, {"consumable", 9}}) {
        for (ConfigRow* row : rows(table)) rewards.push_back({kind, row->integer("mid"), 1});
    }
    // Ids come from the number of rows and not from a column: three rows give 3, 2 and 1, so the
    // ids must run from 1 without gaps.
    for (int id = Configs::getInstance()->readConfig("items")->count(); id > 0; --id) rewards.push_back({2, id, 1});
    for (const Reward& reward : rewards) EXPECT_TRUE(isComplete(reward.icon())) << reward.kind << ',' << reward.id;
}

TEST_F(SampleArtTest, SkeletonsPlayEveryGradeAndStrikeOnce) {
    for (const char* animation : {"stand", "walk", "cast"}) expectPlays("soldier1_b", animation, 0);
    for (const char* name : {"soldier8_f", "soldier901"}) {
        for (const char* animation : {"breath", "walk", "cast"}) expectPlays(name, animation, 0);
        expectPlays(name, "attack", 1);
    }
    expectPlays("soldier901", "skill", 1);
    expectPlays("soldier901", "die", 0);
}

}  // namespace
