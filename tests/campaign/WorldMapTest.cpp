#include <cmath>
#include <vector>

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

// A jump from another screen opens its unit even while the map is zoomed into another one, or on its way back out;
// the hand-over of the earlier zoom is dropped.
TEST_F(WorldMapTest, OpeningAtOnceOverridesAnEarlierZoom) {
    for (const bool zoomingOut : {false, true}) {
        SCOPED_TRACE(zoomingOut ? "zooming out" : "zoomed in");
        DungeonMap* map = stage(DungeonMap::create());
        ASSERT_TRUE(map);
        std::vector<DungeonMapUnit*> opened;
        map->registerUnitSelectHandler([&opened](DungeonMapUnit* unit) { opened.push_back(unit); });
        DungeonMapUnit* chapter = map->getNormalChapter(1);
        DungeonMapUnit* trial = map->getTrial();
        ASSERT_TRUE(chapter && trial);

        ASSERT_TRUE(map->selectImmediately(chapter));
        step(zoomingOut ? 0.5 : 0.05);
        if (zoomingOut) map->resume();
        ASSERT_TRUE(map->isBusy());
        EXPECT_TRUE(map->selectImmediately(trial));
        step(1);

        EXPECT_EQ(opened, (zoomingOut ? std::vector{chapter, trial} : std::vector{trial}));
        EXPECT_TRUE(map->isBusy());
        Sprite* picture = map->getMapSprite();
        EXPECT_FLOAT_EQ(picture->getScale(), 4);
        EXPECT_EQ(picture->getPosition(), (Point{160, 240}));
        const Point pivot = trial->getScalePoint();
        EXPECT_EQ(picture->getAnchorPoint(), (Point{pivot.x / picture->getWidth(), pivot.y / picture->getHeight()}));
        map->removeFromParent();
    }
}

}  // namespace
