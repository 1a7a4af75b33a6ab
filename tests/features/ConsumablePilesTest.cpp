/*
 * Checks how an owned amount is cut into piles for the bag's cells, how those cells are sorted,
 * and how picked piles are gathered into a sale. A ConsumableSale adds the piles up by mid; its
 * argument() text starts with the number of entries, followed by "mid,amount" for each. The same
 * sums, read through amounts(), are what account::sellConsumables takes off a list.
 */
#include <gmock/gmock.h>

#include <limits>
#include <numeric>

#include "engine/values/Array.h"
#include "features/bag/ConsumableItem.h"
#include "features/bag/ConsumablePiles.h"
#include "model/RecordChanges.h"
#include "model/bag/Consumable.h"
#include "tests/support/SceneTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class ConsumablePilesTest : public SceneTest {
protected:
    // The owned amount stays 0, because a sale counts the amounts given to pick() and needs only
    // the mid and the price from here.
    static Consumable* kind(int mid, int price) {
        Consumable* consumable = Consumable::create(mid, 0, 0);
        consumable->setSellPrice(price);
        return consumable;
    }
};

TEST_F(ConsumablePilesTest, AnAmountMakesFullPilesAndThenTheRest) {
    EXPECT_THAT(consumable_piles::split(25, 10), ElementsAre(10, 10, 5));
    // An exact multiple leaves no empty pile at the end.
    EXPECT_THAT(consumable_piles::split(10, 10), ElementsAre(10));
    EXPECT_THAT(consumable_piles::split(0, 10), IsEmpty());
    // Piles of 99 would number 21,691,755 here. The result stops at 100 entries that still add up
    // to the whole amount, so a pile can exceed the limit.
    const std::vector<int> huge = consumable_piles::split(std::numeric_limits<int>::max(), 99);
    EXPECT_EQ(huge.size(), 100);
    // The 64-bit start value sets the type of the running sum, so a total that is too large is
    // compared instead of overflowing.
    EXPECT_EQ(std::accumulate(huge.begin(), huge.end(), int64_t{0}), std::numeric_limits<int>::max());
}

// In these pairs the odd mid comes first: 7 leads to 8, and 8 leads back to 7.
TEST_F(ConsumablePilesTest, AChestPairsWithTheNextKey) {
    EXPECT_EQ(consumable_piles::partnerOf(7), 8);
    EXPECT_EQ(consumable_piles::partnerOf(8), 7);
    EXPECT_EQ(consumable_piles::partnerOf(13), 14);
}

// The quick sort swaps two equal piles, so the rest of a consumable comes before its full pile.
TEST_F(ConsumablePilesTest, TheSortDoesNotKeepThePilesOfOneConsumableInOrder) {
    Consumable* chest = Consumable::create(13, 150, 0);
    Array* cells = Array::create();
    // 99 and 51 make up the chest's 150, with the full pile added first.
    for (const int pile : {99, 51}) {
        ConsumableItem* cell = ConsumableItem::create(chest);
        cell->setAmount(pile);
        cells->add(cell);
    }
    consumable_piles::sortCells(cells);
    EXPECT_EQ(cells->at<ConsumableItem>(0)->getAmount(), 51);
    EXPECT_EQ(cells->at<ConsumableItem>(1)->getAmount(), 99);
}

TEST_F(ConsumablePilesTest, PilesOfOneKindAreSoldAsOneEntry) {
    Consumable* pouch = kind(3, 1000);
    Consumable* key = kind(8, 200);
    ConsumableSale sale;
    sale.pick(key, 1, true);
    sale.pick(pouch, 10, true);
    sale.pick(pouch, 5, true);
    // The key was picked first, yet mid 3 leads the text. The leading 2 counts kinds, while
    // piles() counts the three picks; the total is 15 * 1000 + 1 * 200.
    EXPECT_EQ(sale.argument(), "2;3,15;8,1");
    EXPECT_EQ(sale.piles(), 3);
    EXPECT_EQ(sale.total(), 15200);

    // Passing false takes a pile back out: 15 - 10 leaves 5 pouches, worth 5000 beside the key's
    // 200.
    sale.pick(pouch, 10, false);
    EXPECT_THAT(sale.amounts(), ElementsAre(Pair(3, 5), Pair(8, 1)));
    EXPECT_EQ(sale.piles(), 2);
    EXPECT_EQ(sale.total(), 5200);
}

// The entry stays, and travels with nothing in it.
TEST_F(ConsumablePilesTest, APilePickedAndPutBackLeavesAnEmptyEntry) {
    Consumable* pouch = kind(3, 1000);
    ConsumableSale sale;
    sale.pick(pouch, 5, true);
    sale.pick(pouch, 5, false);
    // empty() is true although argument() still counts one entry, so the two don't answer the same
    // question.
    EXPECT_TRUE(sale.empty());
    EXPECT_EQ(sale.total(), 0);
    EXPECT_EQ(sale.argument(), "1;3,0");
}

// Only the picked mid is lowered, 25 - 10 = 15; the key was not picked and keeps its 1.
TEST_F(ConsumablePilesTest, ASaleComesOffTheListThatTheCellsWereMadeFrom) {
    Array* list = Array::create({Consumable::create(3, 25, 0), Consumable::create(8, 1, 0)});
    ConsumableSale sale;
    sale.pick(list->at<Consumable>(0), 10, true);
    account::sellConsumables(sale.amounts(), list);
    EXPECT_EQ(list->at<Consumable>(0)->getAmount(), 15);
    EXPECT_EQ(list->at<Consumable>(1)->getAmount(), 1);
}

}  // namespace
