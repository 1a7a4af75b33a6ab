#include <gtest/gtest.h>

#include "pvp/base/BaseGrid.h"

namespace {

TEST(BaseGridTest, OnlyTheThreeLowerRowsOfSevenColumnsArePlaces) {
    const struct {
        Point point;
        std::optional<int> place;
    } cases[] = {
        {{25, 270}, 0},
        {{35, 290}, 0},
        {{24.9f, 290}, std::nullopt},         // column -1, left of the grid but inside the tap area
        {{25 + 41 * 6, 270 + 41 * 2}, 20},    // the last place
        {{25 + 41 * 7, 290}, std::nullopt},   // column 7
        {{100, 270 + 41 * 3}, std::nullopt},  // row 3 is the castle's
        {{100, 269}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(base_grid::placeAt(c.point), c.place) << c.point.x << "," << c.point.y;
}

TEST(BaseGridTest, TowersStandOnTheirPlacesAndTheLowerOnesInFront) {
    EXPECT_EQ(base_grid::towerPosition(0), (Point{35, 270}));
    EXPECT_EQ(base_grid::towerPosition(20), (Point{35 + 41 * 6, 270 + 41 * 2}));
    EXPECT_EQ(base_grid::groundPosition(9), (Point{35 + 41 * 2, 276 + 41}));
    EXPECT_EQ(base_grid::castlePosition(), (Point{158, 425}));
    EXPECT_EQ(base_grid::zOrder(0), 35);
    EXPECT_EQ(base_grid::zOrder(20), 15);
    // Where a tower stands is where it is found again.
    for (int place = 0; place < base_grid::kPlaces; ++place) {
        EXPECT_EQ(base_grid::placeAt(base_grid::towerPosition(place)), place);
    }
}

}  // namespace
