/*
 * Checks two helpers for a player's base: the dictionary that carries a layout with its towers,
 * and the choice of a text key for a refused building command. Both are plain functions, called
 * here without a fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/values/Dictionary.h"
#include "pvp/base/BaseLayout.h"
#include "pvp/base/editor/BuildingFailures.h"

namespace {

TEST(BaseLayoutTest, TowersTravelJoinedAndABaseWithoutTowersHasNoTowerText) {
    // The records use commas inside, so a semicolon can join them and towers() can split them
    // again.
    const RefPtr<Dictionary> full = base_layout::create(7, 1, 3, {"2,2,1,2,0", "3,6,2,10,1"});
    EXPECT_EQ(full->integer(base_layout::kTowerNum), 2);
    EXPECT_EQ(full->text(base_layout::kTowerStr), "2,2,1,2,0;3,6,2,10,1");
    EXPECT_EQ(base_layout::towers(full), (std::vector<std::string>{"2,2,1,2,0", "3,6,2,10,1"}));

    const RefPtr<Dictionary> bare = base_layout::create(7, 1, 3, {});
    EXPECT_EQ(bare->integer(base_layout::kTowerNum), 0);
    // Without towers the key is left out, not stored as empty text, so a reader must allow for its
    // absence.
    EXPECT_FALSE(bare->contains(base_layout::kTowerStr));
    EXPECT_TRUE(base_layout::towers(bare).empty());
    EXPECT_TRUE(base_layout::towers(nullptr).empty());
}

TEST(BaseLayoutTest, BuildingRefusalsShareTheirTextsAndNameNoOtherCode) {
    // The code alone does not decide: 83 has a key with gem set and none without it.
    const struct {
        int code;
        bool gem;
        const char* key;
    } cases[] = {
        {74, false, "text_no_building_byid"},
        {75, false, "text_castle_level_not_enough"},
        {76, false, "text_build_position_error"},
        {79, false, "text_build_position_error"},
        {82, false, "text_build_position_error"},
        {77, false, "text_resource_not_enough"},
        {78, false, "text_building_id_error"},
        {84, false, "text_nomore_diamond"},
        {80, false, nullptr},
        {81, false, nullptr},
        {83, false, nullptr},
        {102, true, nullptr},
        {-1, false, nullptr},
        {83, true, "text_wrong_gemid"},
    };
    for (const auto& c : cases) {
        const char* key = buildingRefusalKey(c.code, c.gem);
        // A std::string cannot be built from a null pointer, so a missing key is compared as empty
        // text.
        EXPECT_EQ(key ? std::string(key) : "", c.key ? std::string(c.key) : "") << c.code;
    }
}

}  // namespace
