#include <gtest/gtest.h>

#include "campaign/drops/ResourceDropItem.h"

TEST(DropPlaces, CountTypesFromOneAndSkipShortPlaces) {
    const std::vector<StageId> places = ResourceDropItem::parsePlaces("([0,3,5,20],[0,1,1],[1,2,4,10])");
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].type, kDungeonNormal);
    EXPECT_EQ(places[0].place(), (StagePlace{3, 5}));
    EXPECT_EQ(places[1].type, kDungeonElite);
    EXPECT_EQ(places[1].place(), (StagePlace{2, 4}));
    EXPECT_TRUE(ResourceDropItem::parsePlaces("").empty());
}
