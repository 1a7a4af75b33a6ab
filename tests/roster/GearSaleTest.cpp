/*
 * Drives the gear bag through its pages while answers from the server are still due. One test
 * sells two pieces and reopens the sale page before the reply, the other marks the list out of
 * date and counts the requests. The fixture receives the pieces before it creates the bag, and the
 * helpers find whichever list is on the stage at that moment, so a list must not be kept across a
 * page change.
 */
#include "engine/widgets/MenuItem.h"
#include "model/PlayerWriter.h"
#include "model/bag/Gear.h"
#include "model/bag/GearManager.h"
#include "roster/gear/GearContent.h"
#include "tests/model/ModelTest.h"
#include "ui/layout/VLUIView.h"
#include "ui/list/PageView.h"
#include "ui/list/PageViewItem.h"

namespace {

/// Two pieces lie unworn in the bag; a third is worn and cannot be sold.
class GearSaleTest : public ModelTest {
protected:
    GearSaleTest() {
        receive("loadgears;0;3;71,1,1,1;75,7,0,0;76,6,0,0");
        PlayerWriter(player()).setGold(100);
        bag_ = stage(GearContent::create());
        step(1);
    }

    // Searches depth first, starting with the node itself, and returns the first list it meets.
    static PageView* findList(Node* node) {
        if (auto* list = dynamic_cast<PageView*>(node)) return list;
        for (Node* child : node->getChildren()) {
            if (PageView* found = findList(child)) return found;
        }
        return nullptr;
    }

    // A page without a list and a list without cards both count as 0.
    int cellCount() const {
        const PageView* list = findList(bag_);
        return list && list->getItems() ? static_cast<int>(list->getItems()->count()) : 0;
    }

    void openSale() {
        bag_->showGearPage(GearContent::kGearSalePage);
        step(1);
    }

    void pickAll() {
        PageView* cells = findList(bag_);
        // A failed assertion only leaves this helper; the test that called it goes on.
        ASSERT_NE(cells, nullptr);
        for (PageViewItem* cell : cells->getItems()->items<PageViewItem>()) tap(cell);
        step(0.1);
    }

    static std::vector<int64_t> gearIds() {
        return each<Gear>(GearManager::getInstance()->getGears(), [](Gear* gear) { return gear->getId(); });
    }

    GearContent* bag_ = nullptr;
};

TEST_F(GearSaleTest, ASaleAnsweredAfterTheSalePageOpenedAgainTakesThePiecesThatWereOffered) {
    openSale();
    pickAll();
    auto* layout = dynamic_cast<VLUIView*>(bag_->getChildren().front().get());
    ASSERT_NE(layout, nullptr);
    layout->menuItem("bottomMenu", 0)->activate();
    step(0.1);
    // Back to the bag and into the sale again, which picks nothing, before the answer comes.
    bag_->showGearPage(GearContent::kGearPage);
    // The new sale page starts with no picks, so the reply can't take its pieces from what is
    // ticked now.
    openSale();

    // The request names 75 and 76, and exactly these leave the bag. The worn 71 stays and gets no
    // cell, so the sale page ends up empty.
    EXPECT_EQ(answer("sellgears;0;160"), "sellgears;75,76");
    step(0.1);
    EXPECT_THAT(gearIds(), ElementsAre(71));
    EXPECT_EQ(player()->getGold(), 160);
    EXPECT_EQ(cellCount(), 0);
}

TEST_F(GearSaleTest, AListOutOfDateIsAskedForOnceAndShownWhenItComes) {
    // A dirty list shows no cells until the reply comes. Showing the reply must not ask again,
    // which the check that nothing more was sent would reveal.
    GearManager::getInstance()->setDirty(true);
    bag_->showGearPage(GearContent::kGearPage);
    EXPECT_EQ(cellCount(), 0);
    EXPECT_EQ(answer("loadgears;0;2;75,7,0,0;76,6,0,0"), "loadgears");
    step(0.1);
    EXPECT_TRUE(sentNothing());
    EXPECT_EQ(cellCount(), 2);
}

}  // namespace
