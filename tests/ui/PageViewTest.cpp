/*
 * Plays fingers and time against a PageView and checks where its cells lie, which are built or on
 * stage, and which were selected. fill() makes a fresh list of tagged cells and shows its first
 * page; the tests then drag, tap or step and read positions through centre() and scrolled(). A
 * cell's tag stays the number it was made with while its index follows its place in the list,
 * which is how tests tell who moved where.
 */
#include "engine/actions/Actions.h"
#include "tests/ui/UiTest.h"
#include "tutorial/Guide.h"
#include "ui/list/PageView.h"

namespace {

// Counts how often the list asks for the content, to show that a cell is not built twice.
class Cell : public PageViewItem {
public:
    void show() override { ++builds; }
    int builds = 0;
};

/// A window of 200 × 200 at the scene's origin, with cells 50 high.
class PageViewTest : public UiTest {
protected:
    // The flag is global: reset here, it cannot leak into the next test even if an expectation
    // fails.
    ~PageViewTest() override { guide::guiding = false; }

    // `rows` and `columns` are per page. Only a vertical list of one column has cells as wide as
    // the window; otherwise they are 50 × 50. The settings come before show(0), and animation is
    // off so that places can be checked without waiting.
    void fill(int count, int rows, int columns = 1, bool vertical = true) {
        Array* cells = Array::create();
        for (int i = 0; i < count; ++i) cells->add(ui::tagged(make<Cell>(), i));
        list_ = stage(PageView::create({200, 200}, {vertical && columns == 1 ? 200 : 50, 50}, cells));
        list_->setRows(rows);
        list_->setColumns(columns);
        list_->setIsVertical(vertical);
        list_->setWithAnimation(false);
        list_->registerItemSelectHandler([this](Node* cell) { selected_.push_back(cell->getTag()); });
        list_->show(0);
    }
    Cell* cell(int index) const { return list_->getItem<Cell>(index); }
    Point centre(int index) const { return cell(index)->getWorldBoundingBox().center(); }
    // Distance from the top of the list: 0 at the start, growing as the content is dragged up,
    // negative while it is pulled past the start.
    float scrolled() const { return list_->getScrollOffset() - list_->getScrollRange().low; }

    RefPtr<PageView> list_;
    std::vector<int> selected_;
};

TEST_F(PageViewTest, LaysPagesOutFromTheTopLeftAndTurnsThemBySwiping) {
    fill(8, 2, 3);
    int turns = 0;
    list_->registerPageChangeHandler([&] { ++turns; });
    // Two rows of three make a page. Cell 2 is third in the top row: x = 2 × 50 + 25 = 125, y =
    // 200 - 25 = 175. Cell 3 starts the second row.
    EXPECT_EQ(centre(2), Point(125, 175));
    EXPECT_EQ(centre(3), Point(25, 125));
    EXPECT_TRUE(sees("1/2"));

    // A swipe of 5 points does not turn the page, one of 6 does.
    drag({100, 100}, {95, 100}, 1);
    EXPECT_EQ(list_->getCurPage(), 0);
    drag({100, 100}, {94, 100}, 1);
    EXPECT_TRUE(sees("2/2"));
    EXPECT_EQ(centre(7), Point(75, 175));
    EXPECT_FALSE(cell(0)->getParent());
    // There is no page after the second, so this swipe does not count as a turn.
    drag({100, 100}, {20, 100});
    EXPECT_EQ(turns, 1);

    list_->setIsSinglePage(true);
    drag({20, 100}, {100, 100});
    EXPECT_EQ(list_->getCurPage(), 1);
    EXPECT_TRUE(selected_.empty());
}

TEST_F(PageViewTest, CellsSlideInOneAfterAnother) {
    fill(4, 4);
    list_->setWithAnimation(true);
    list_->show(0, true);
    step(0.12);
    EXPECT_EQ(centre(0).x, 100);
    // The last cell still waits a whole window's width to the right of its place.
    EXPECT_EQ(centre(3).x, 300);
    step(0.15);
    EXPECT_EQ(centre(3).x, 100);
}

TEST_F(PageViewTest, BuildsEachCellOnceWhenItComesNear) {
    fill(100, 100);
    // Four cells fill the window and two more are built ahead, so 5 is ready and 6 is not.
    EXPECT_EQ(cell(5)->builds, 1);
    EXPECT_EQ(cell(6)->builds, 0);
    for (const int index : {50, 0}) {
        list_->moveToIndex(index);
        stepFrames(2);
        EXPECT_EQ(centre(index).y, 175);
        // Looks at the other end of the jump: cell 0 after going to 50, cell 50 after coming back.
        EXPECT_FALSE(cell(50 - index)->getParent());
    }
    EXPECT_EQ(cell(0)->builds, 1);
    EXPECT_EQ(cell(25)->builds, 0);
}

TEST_F(PageViewTest, ATapSelectsAndADragDoesNot) {
    fill(10, 10);
    press({100, 125});
    // Moving 4 points still counts as a tap and keeps the cell pressed; 5 points, as below, make
    // it a drag and let the cell go.
    slide({100, 129});
    EXPECT_FLOAT_EQ(cell(1)->getScale(), 0.98f);
    lift({100, 129});
    EXPECT_TRUE(cell(1)->isSelected());

    press({100, 75});
    slide({100, 80});
    EXPECT_EQ(cell(2)->getScale(), 1);
    lift({100, 80});
    tap({100, 250});
    EXPECT_THAT(selected_, testing::ElementsAre(1));

    // New cells under the finger: the cell it pressed, kept among them, still comes back up when it lifts.
    press({100, 175});
    // The same cells in a new array.
    Array* again = Array::create();
    for (int i = 0; i < list_->getItemCount(); ++i) again->add(cell(i));
    list_->setItems(again);
    list_->show(0);
    lift({100, 175});
    EXPECT_EQ(cell(0)->getScale(), 1);
}

TEST_F(PageViewTest, GlidesOnAfterAFlingAndStopsAtTheEnd) {
    fill(100, 100);
    // 60 points in 6 moves make a speed of 10 a move. The first frame after lifting adds 10 × 0.97
    // = 9.7.
    drag({100, 20}, {100, 80}, 6);
    EXPECT_FLOAT_EQ(scrolled(), 60);
    stepFrames();
    EXPECT_NEAR(scrolled(), 69.7, 0.01);
    // The glide takes 40 frames: after 39 the speed is about 3.05, still enough for one more step
    // of 2.96.
    step(2);
    // The sum of 10 × 0.97ⁿ for as long as the speed is at least 3.
    EXPECT_NEAR(scrolled(), 60 + 227.7, 0.1);

    drag({100, 180}, {100, 60}, 2);
    step(2);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(PageViewTest, FollowsAtHalfSpeedPastTheEndAndSpringsBack) {
    fill(2, 2);
    // Two cells do not fill the window, so there is nothing to scroll and the pull of 60 moves
    // them by only 30.
    drag({100, 180}, {100, 120});
    EXPECT_FLOAT_EQ(scrolled(), -30);
    step(0.25);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(PageViewTest, AHorizontalListScrollsSidewaysOnly) {
    fill(20, 1, 20, false);
    drag({100, 20}, {100, 120});
    step(1);
    EXPECT_EQ(centre(0), Point(25, 175));
    drag({180, 175}, {20, 175}, 4);
    step(2);
    // Twenty columns are 1000 wide, so the glide has to stop 800 along, with the last cell at the
    // window's right edge.
    EXPECT_EQ(centre(19), Point(175, 175));
    EXPECT_FALSE(cell(0)->getParent());
}

TEST_F(PageViewTest, StandsStillDuringTheTutorial) {
    fill(10, 10);
    guide::guiding = true;
    drag({100, 110}, {100, 140});
    EXPECT_EQ(scrolled(), 0);
    // While guiding, 8 points still count as a tap, though they would be a drag otherwise. The 30
    // points above were too far to select anything.
    drag({100, 110}, {100, 118});
    EXPECT_THAT(selected_, testing::ElementsAre(1));
}

TEST_F(PageViewTest, RemovingACellPullsTheNextPageUp) {
    fill(5, 3);
    list_->removeItem(1);
    step(0.25);
    // Cell 3 was first on the second page and fills the gap at the end of the first.
    EXPECT_EQ(cell(2)->getTag(), 3);
    EXPECT_EQ(cell(2)->getIndex(), 2);
    EXPECT_EQ(cell(2)->builds, 1);
    EXPECT_EQ(centre(1), Point(100, 125));
    EXPECT_EQ(centre(2), Point(100, 75));

    // A cell that comes up from the next page is built and put on stage even far below the window.
    fill(12, 10);
    list_->removeItem(0);
    EXPECT_EQ(cell(9)->getTag(), 10);
    EXPECT_EQ(cell(9)->builds, 1);
    EXPECT_TRUE(cell(9)->getParent());

    // Fetched beforehand, as no cell is left to ask for its parent afterwards.
    const Node* content = cell(0)->getParent();
    list_->removeAllItems();
    EXPECT_EQ(content->getChildrenCount(), 0);
    EXPECT_EQ(list_->getPages(), 0);
}

TEST_F(PageViewTest, AListWithoutRowsOrLayoutIsHarmless) {
    fill(3, 0);
    EXPECT_EQ(list_->getPages(), 0);
    EXPECT_EQ(list_->getCurPage(), -1);
    tap({100, 175});
    drag({100, 20}, {100, 120});
    drag({20, 100}, {120, 100});
    list_->removeItem(0);
    list_->prepareAll();
    step(1);
    EXPECT_EQ(cell(0)->builds, 0);
    EXPECT_TRUE(selected_.empty());

    // showAll() needs no rows and accepts the list's own array.
    list_->showAll(list_->getItems());
    const RefPtr<Cell> shown = cell(0);
    EXPECT_TRUE(shown->getParent());
    // Emptied from outside, the array no longer names the cell that is on stage, yet showing it
    // again has to take that cell off. `shown` keeps the cell alive for the check.
    list_->getItems()->clear();
    list_->showAll(list_->getItems());
    EXPECT_FALSE(shown->getParent());
}

TEST_F(PageViewTest, ADestroyedListLetsGoOfTheCellsThatItsOwnerKeeps) {
    fill(3, 3);
    // Holds the array, and so the cells, beyond the list's end.
    const RefPtr<Array> kept = list_->getItems();
    int calls = 0;
    cell(0)->runAction(act::sequence(act::delay(0.1f), act::call([&calls](Node*) { ++calls; })));
    list_->removeFromParent();
    list_ = nullptr;
    stepFrames();

    Cell* first = kept->at<Cell>(0);
    EXPECT_FALSE(first->getParent());
    // On stage for longer than the action's delay of 0.1 s, the cell would make the call if its
    // action had outlived the list.
    stage(first);
    step(0.2);
    EXPECT_EQ(calls, 0);
}

TEST_F(PageViewTest, ACellShowsItsTipWhilePressed) {
    fill(3, 3);
    cell(1)->setTip("A hint", {100, 0});
    press(centre(1));
    EXPECT_TRUE(sees("A hint"));
    lift(centre(1));
    EXPECT_FALSE(sees("A hint"));
    EXPECT_THAT(selected_, testing::ElementsAre(1));
}

}  // namespace
