#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/values/Array.h"
#include "ui/Handler.h"
#include "ui/list/PageViewItem.h"
#include "ui/scroll/ScrollRange.h"

class ClippedLayer;
class ScrollBar;

/// The list of every list screen: a clipped window onto pages of rows × columns cells. Only the cells near the window
/// are on stage, and each is built when it first gets there.
/// A vertical list scrolls up and down and turns its pages by a sideways swipe; a horizontal one scrolls sideways.
class PageView : public Layer {
public:
    /// Where the last drag went. Cells slide in from the left after `kRight`, and else from the right.
    enum Direction { kRight = 0, kLeft = 1, kUpOrDown = 2 };

    /// Nothing is laid out until `show`.
    static PageView* create(Size viewSize, Size itemSize, Array* items = nullptr);
    /// One page of one column, or of one row, without page number and scroll bar. Fill it with `showAll`.
    static PageView* createColumn(Size viewSize, Size itemSize, float gap = 0);
    static PageView* createRow(Size viewSize, Size itemSize, float gap = 0);
    PageView();
    /// Lets the cells go: they leave their parents with their actions stopped, even where the owner keeps the array.
    ~PageView() override;
    bool init() { return true; }
    bool init(Size viewSize, Size itemSize, Array* items = nullptr);

    // Cells

    Array* getItems() const { return items_; }
    /// The list shares the array, and EMPTIES the one it had. Null leaves it without cells.
    void setItems(Array* items);
    template <class Cell>
    void setItemsVec(const std::vector<Cell>& cells) {
        Array* items = Array::create();
        for (const Cell& cell : cells) items->add(cell);
        setItems(items);
    }
    /// Sets the cells and lays them all out on one page, with as many rows (in a horizontal list, columns) as it takes.
    void showAll(Array* items);
    int getItemCount() const { return items_ ? items_->count() : 0; }
    /// By its place in the whole list; null for a bad index.
    template <class Cell = PageViewItem>
    Cell* getItem(int index) const {
        return items_ ? items_->at<Cell>(index) : nullptr;
    }
    /// These count from the start of the current page. The cells that follow close the gap.
    void removeItem(int index) { removeItems(index, 1); }
    void removeItems(int first, int count);
    void removeAllItems();

    // Layout

    /// Lays a page out, unless it is the current one and neither `force` nor new cells call for it.
    virtual void show(int page, bool force = false);
    void showNextPage() { show(curPage_ + 1); }
    void showPrevPage() { show(curPage_ - 1); }
    int getPages() const;
    /// -1 before the first layout.
    int getCurPage() const { return curPage_; }

    Size getViewSize() const { return viewSize_; }
    void setViewSize(Size size);
    PROPERTY(Size, ItemSize, itemSize_);
    PROPERTY(Size, ItemSpacing, itemSpacing_);
    PROPERTY(int, Rows, rows_, 1);
    PROPERTY(int, Columns, columns_, 1);
    PROPERTY(bool, IsVertical, isVertical_, true);
    /// A swipe does not turn the page.
    PROPERTY(bool, IsSinglePage, isSinglePage_, false);
    /// The cells of a vertical list slide in: one after another, or with `SynAnimation` all together.
    PROPERTY(bool, WithAnimation, withAnimation_, true);
    PROPERTY(bool, SynAnimation, synAnimation_, false);
    PROPERTY(int, Direction, direction_, kLeft);
    /// Kept for scripts to set; touches follow the scene graph.
    PROPERTY(int, Priority, priority_, 0);

    void hidePageNum();
    void hideScrollBar();
    void showScrollBar();

    // Scrolling

    /// Brings that row (or column) to the start of the window, and returns the distance.
    virtual float moveToIndex(int index);
    /// A vertical list moves BY the amount, and a horizontal one TO it.
    virtual void moveToPosition(float position);
    /// The content stops following the finger; taps and page turns still work.
    void disableScroll() { scrollEnabled_ = false; }
    void resumeScroll() { scrollEnabled_ = true; }
    /// The content's position along the axis that scrolls, and its limits. A vertical list starts at the low one.
    float getScrollOffset() const;
    ScrollRange getScrollRange() const { return isVertical_ ? rangeY_ : rangeX_; }
    /// Puts the cells near the window on stage and takes the others off.
    void updateItemsInView();
    /// Builds every cell of the current page now.
    void prepareAll();

    // Selection

    /// The handler is given the cell, or its data if it has some.
    void registerItemSelectHandler(Handler handler) { selectHandler_ = std::move(handler); }
    void registerPageChangeHandler(Handler handler) { pageChangeHandler_ = std::move(handler); }
    /// Reports a cell, or null, to the select handler.
    virtual void select(PageViewItem* item);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override { onTouchEnded(touch); }

protected:
    /// One frame of the glide after a drag.
    virtual void deaccelerateScrolling(float dt);
    /// Runs an action on the content, and then brings the cells and the scroll bar up to date.
    void moveContent(Action* move);
    PageViewItem* itemForTouch(Touch* touch) const;

    RefPtr<Array> items_;
    RefPtr<Node> content_;
    RefPtr<PageViewItem> pressedItem_;
    Point touchBegin_;  // In world space.
    ScrollRange rangeX_;
    ScrollRange rangeY_;

private:
    enum class Gesture { kIdle, kUndecided, kDrag };

    static constexpr float kLeastScrollRange = 0.01f;

    int cellsPerPage() const;
    int firstOfPage() const;
    int endOfPage() const;
    Size pitch() const;
    Point centreOf(int index) const;
    void placeItem(PageViewItem* item, int index);
    void closeGap(int from, int removed, int firstNewcomer);
    bool isNearWindow(const PageViewItem* item) const;
    void showItem(PageViewItem* item);
    void hideItem(PageViewItem* item);
    void refreshPageNumber();
    std::string pageNumberText() const;

    bool isLockedByTutorial() const;
    bool isDragAlongAxis() const { return isVertical_ == (direction_ == kUpOrDown); }
    Point positionAt(float offset) const;
    void followContent();
    void scrollTo(float offset);
    void beginDrag(Point movement);
    void turnPage(float swipe);
    void springBack();

    RefPtr<ClippedLayer> window_;
    RefPtr<Sprite> pageBadge_;
    RefPtr<Label> pageLabel_;
    RefPtr<ScrollBar> scrollBar_;
    Handler selectHandler_;
    Handler pageChangeHandler_;
    Size viewSize_;
    Point lastTouch_;
    Gesture gesture_ = Gesture::kIdle;
    float velocity_ = 0;
    int curPage_ = -1;
    bool needsLayout_ = true;
    bool scrollEnabled_ = true;
    bool scrollBarAllowed_ = true;
};
