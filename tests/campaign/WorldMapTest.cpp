#include <cmath>

#include "campaign/map/DungeonMap.h"
#include "tests/core/CoreTest.h"

namespace {

using WorldMapTest = CoreTest;

// The zoom-out leaves the picture on whole points, cut towards zero rather than rounded.
TEST_F(WorldMapTest, ZoomingOutCutsThePictureToWholePoints) {
    DungeonMap* map = DungeonMap::create();
    ASSERT_TRUE(map);
    DungeonMapUnit* unit = map->getNormalChapter(1);
    ASSERT_TRUE(unit);
    ASSERT_TRUE(map->selectImmediately(unit));

    Sprite* picture = map->getMapSprite();
    const float pivot = picture->getWidth() * picture->getAnchorPoint().x;
    picture->setPositionX(std::trunc(pivot) - 100.7f);
    map->resumeDone();
    EXPECT_FALSE(map->isBusy());
    EXPECT_EQ(picture->getAnchorPoint(), Point{});
    EXPECT_FLOAT_EQ(picture->getScale(), 1);
    EXPECT_FLOAT_EQ(picture->getPositionX(), -100);
}

}  // namespace
