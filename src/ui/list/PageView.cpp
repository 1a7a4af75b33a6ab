// The cells and their layout. Touches and scrolling are in PageViewScrolling.cpp.

#include "ui/list/PageView.h"

#include <algorithm>

#include "core/Format.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/list/ScrollBar.h"
#include "ui/scroll/ClippedLayer.h"

namespace {

constexpr Color kPageNumberColor{127, 69, 49};
constexpr float kPageBadgeY = -20;

constexpr float kSlideSeconds = 0.1f;
constexpr float kSlideStagger = 0.05f;
// At 0.05 s a cell this is reached by cell 10, so the cells after it start together with it.
constexpr float kLongestSlideDelay = 0.5f;
// In a list at least this long, the cells out of sight do not wait their turn to slide in.
constexpr int kLongList = 21;
constexpr int64_t kMostCellsPerPage = 1 << 20;
constexpr float kCloseGapSecondsPerCell = 0.2f;

int divideRoundingUp(int64_t count, int64_t divisor) {
    // Ten cells in rows of 4 give (10 + 3) / 4 = 3 rows. A divisor of 0, as from a list without
    // columns, gives 0.
    return divisor > 0 ? static_cast<int>((count + divisor - 1) / divisor) : 0;
}

bool isWithin(float position, float length, float margin) {
    return position >= -margin && position <= length + margin;
}

PageView* createSinglePage(Size viewSize, Size itemSize, Size spacing) {
    PageView* list = PageView::create(viewSize, itemSize);
    list->setItemSpacing(spacing);
    list->setIsSinglePage(true);
    list->hidePageNum();
    list->hideScrollBar();
    return list;
}

}  // namespace

PageView* PageView::create(Size viewSize, Size itemSize, Array* items) {
    return make<PageView>(viewSize, itemSize, items);
}

PageView* PageView::createColumn(Size viewSize, Size itemSize, float gap) {
    return createSinglePage(viewSize, itemSize, {0, gap});
}

PageView* PageView::createRow(Size viewSize, Size itemSize, float gap) {
    PageView* list = createSinglePage(viewSize, itemSize, {gap, 0});
    list->setIsVertical(false);
    return list;
}

PageView::PageView() {
    window_ = ui::add(this, ClippedLayer::create());
    content_ = ui::add(window_, Node::create());
    pageBadge_ = ui::add(this, ui::sprite("ui_main_pagenum_bg.png"));
    pageLabel_ = ui::addCentred(pageBadge_, ui::label("", 12, kPageNumberColor), 1, 1);
    refreshPageNumber();
    listenToTouches({
        .began = [this](Touch* touch) { return onTouchBegan(touch); },
        .moved = {this, &PageView::onTouchMoved},
        .ended = {this, &PageView::onTouchEnded},
    });
}

PageView::~PageView() {
    if (!items_) return;
    // Goes through the array and not the children of content_, because cells far from the window
    // have no parent and would be missed.
    for (Node* item : items_->items<Node>()) {
        item->cleanup();
        item->removeFromParent();
    }
}

bool PageView::init(Size viewSize, Size itemSize, Array* items) {
    setViewSize(viewSize);
    setItemSize(itemSize);
    setItems(items);
    return true;
}

void PageView::setViewSize(Size size) {
    viewSize_ = size;
    window_->setContentSize(size);
    pageBadge_->setPosition(size.width / 2, kPageBadgeY);
}

void PageView::setItems(Array* items) {
    if (items == items_) return;
    // Nothing is laid out until the next show; up to then updateItemsInView leaves the cells
    // alone.
    needsLayout_ = true;
    if (items_) {
        for (Node* item : items_->items<Node>()) {
            item->cleanup();
            item->removeFromParent();
        }
        items_->clear();
    }
    content_->removeAllChildren();
    items_ = items;
    refreshPageNumber();
}

void PageView::showAll(Array* items) {
    setItems(items);
    if (isVertical_) {
        // Sets as many rows as one page needs to hold everything: 10 cells in 3 columns give 4
        // rows. A horizontal list grows in columns instead.
        rows_ = divideRoundingUp(getItemCount(), columns_);
    } else {
        columns_ = divideRoundingUp(getItemCount(), rows_);
    }
    // Forced, because setItems does nothing when it is given the same array again, though its
    // contents may have changed.
    show(0, true);
}

int PageView::getPages() const {
    return divideRoundingUp(getItemCount(), cellsPerPage());
}

int PageView::cellsPerPage() const {
    // Scripts can set any numbers.
    const int64_t cells = int64_t{std::max(rows_, 0)} * std::max(columns_, 0);
    // Taken in 64 bits, the product cannot overflow; the cap then makes it fit an int and leaves
    // room to add it to firstOfPage.
    return static_cast<int>(std::min(cells, kMostCellsPerPage));
}

int PageView::firstOfPage() const {
    return static_cast<int>(std::min<int64_t>(int64_t{std::max(curPage_, 0)} * cellsPerPage(), getItemCount()));
}

int PageView::endOfPage() const {
    return curPage_ < 0 ? 0 : std::min(firstOfPage() + cellsPerPage(), getItemCount());
}

Size PageView::pitch() const {
    return {itemSize_.width + itemSpacing_.width, itemSize_.height + itemSpacing_.height};
}

// Takes an index within the page. Cells fill a row from the left and rows go down from the
// content's top, so content_ must have its size first and columns_ must not be 0. With cells 100
// wide, gaps of 10 and 3 columns, index 4 is column 1 of row 1, at x = 50 + 110 = 160.
Point PageView::centreOf(int index) const {
    const int column = index % columns_;
    const int row = index / columns_;
    return {itemSize_.width / 2 + static_cast<float>(column) * pitch().width,
            content_->getHeight() - itemSize_.height / 2 - static_cast<float>(row) * pitch().height};
}

void PageView::show(int page, bool force) {
    if (getPages() == 0) {
        // The owner may have emptied the array that it shares with the list.
        content_->removeAllChildren();
        if (scrollBar_) scrollBar_->setVisible(false);
        refreshPageNumber();
        return;
    }
    // force lays the same page out again but does not let a page out of range through.
    if ((page == curPage_ && !force && !needsLayout_) || page < 0 || page >= getPages()) return;
    curPage_ = page;
    needsLayout_ = false;

    const int count = endOfPage() - firstOfPage();
    const Size size{static_cast<float>(columns_) * pitch().width - itemSpacing_.width,
                    static_cast<float>(divideRoundingUp(count, columns_)) * pitch().height - itemSpacing_.height};
    // The y that puts the content's top edge at the window's top. A window of 300 with 500 of
    // content gives -200 and a range from -200 to 0; with 200 of content it gives 100 and a range
    // of no length, so a short page hangs from the top.
    const float top = viewSize_.height - size.height;
    rangeY_ = {top, std::max(top, 0.0f)};
    rangeX_ = {std::min(viewSize_.width - size.width, 0.0f), 0};

    // A spring or jump still running would carry the new page to the old one's end.
    content_->stopAllActions();
    content_->removeAllChildren();
    // Size and position come before the cells, since centreOf reads the height and placeItem the
    // y.
    content_->setContentSize(size);
    content_->setPosition(0, top);
    for (int index = 0; index < count; ++index) {
        if (PageViewItem* item = getItem(firstOfPage() + index)) placeItem(item, index);
    }
    refreshPageNumber();
    updateItemsInView();
    showScrollBar();
}

void PageView::placeItem(PageViewItem* item, int index) {
    item->setContentSize(itemSize_);
    item->setIndex(index);
    // Makes showItem build the cell anew when it next goes on stage.
    item->unprepare();
    const Point centre = centreOf(index);
    if (!withAnimation_ || !isVertical_) {
        item->setPosition(centre);
        return;
    }
    const bool inSight = isWithin(centre.y + content_->getPositionY(), viewSize_.height, itemSize_.height);
    const bool waits = !synAnimation_ && (inSight || getItemCount() < kLongList);
    const float delay = waits ? std::min(static_cast<float>(index) * kSlideStagger, kLongestSlideDelay) : 0;
    item->stopAllActions();
    // A cell off stage slides in when it is first scrolled to, since its actions wait until it is on stage.
    item->setPosition(centre.x + (direction_ == kRight ? -viewSize_.width : viewSize_.width), centre.y);
    item->runAction(act::sequence(act::delay(delay), act::easeOut(act::moveTo(kSlideSeconds, centre), 2)));
}

bool PageView::isNearWindow(const PageViewItem* item) const {
    const Point position = item->getPosition() + content_->getPosition();
    // The margins let cells be built before they scroll into sight. In a vertical list just y is
    // tested, so a cell still sliding in from the side counts as near.
    return isVertical_ ? isWithin(position.y, viewSize_.height, 2 * itemSize_.height)
                       : isWithin(position.x, viewSize_.width, itemSize_.width);
}

void PageView::updateItemsInView() {
    // Cells that have not been laid out have no place yet.
    if (needsLayout_ || getItemCount() == 0) return;
    pageLabel_->setString(pageNumberText());
    for (int i = firstOfPage(), end = endOfPage(); i < end; ++i) {
        PageViewItem* item = getItem(i);
        if (!item) continue;
        if (isNearWindow(item)) {
            showItem(item);
        } else {
            hideItem(item);
        }
    }
}

void PageView::showItem(PageViewItem* item) {
    if (item->getParent()) return;
    // hideItem leaves the cell prepared, so scrolling back to it just puts it on stage again.
    if (!item->isPrepared()) item->prepare();
    content_->addChild(item);
}

void PageView::hideItem(PageViewItem* item) {
    if (item->getParent()) item->removeFromParent(false);
}

void PageView::prepareAll() {
    for (int i = firstOfPage(); i < endOfPage(); ++i) {
        if (PageViewItem* item = getItem(i); item && !item->isPrepared()) item->prepare();
    }
}

void PageView::removeItems(int first, int count) {
    if (first < 0 || first >= getItemCount()) return;
    // first counts from the start of the current page: with 4 cells a page, cell 1 of page 1 is
    // item 5.
    const int from = firstOfPage() + first;
    count = std::min(count, getItemCount() - from);
    if (count <= 0) return;
    // Old cells of this page that lie after the gap, counted now since endOfPage can shrink with
    // the array. With 10 items, 4 a page, removing 2 from cell 1 of page 0 leaves 4 - 1 - 2 = 1,
    // so items from 1 + 1 = 2 on are newcomers.
    const int staying = endOfPage() - from - count;
    for (int i = 0; i < count; ++i) {
        if (PageViewItem* item = getItem(from)) {
            // A touch still held must not end on a cell that is gone.
            if (item == pressedItem_) pressedItem_ = nullptr;
            item->removeFromParent();
            item->cleanup();
        }
        // Each removal moves the next cell to the same index. It comes last, as the array may hold
        // the last reference to the cell.
        items_->removeAt(from);
    }
    refreshPageNumber();
    if (!needsLayout_) closeGap(from, count, from + staying);
}

void PageView::closeGap(int from, int removed, int firstNewcomer) {
    const float duration = kCloseGapSecondsPerCell * static_cast<float>(removed);
    for (int i = from; i < endOfPage(); ++i) {
        PageViewItem* item = getItem(i);
        if (!item) continue;
        const int index = i - firstOfPage();
        if (i >= firstNewcomer) {
            item->setContentSize(itemSize_);
            item->unprepare();
        }
        item->setIndex(index);
        item->stopAllActions();
        // The final place is set first because isNearWindow judges by it.
        item->setPosition(centreOf(index));
        // The cells that come up from the next page are built and put on stage, near the window or not.
        if (i < firstNewcomer && !item->getParent() && !isNearWindow(item)) continue;
        showItem(item);
        // Starts from the place the cell had before the removal: with 2 removed, the cell now at 1
        // slides from place 3.
        item->setPosition(centreOf(index + removed));
        item->runAction(act::moveTo(duration, centreOf(index)));
    }
}

void PageView::removeAllItems() {
    removeItems(0, getItemCount());
}

void PageView::select(PageViewItem* item) {
    selectHandler_(item);
}

void PageView::refreshPageNumber() {
    pageBadge_->setVisible(getPages() > 0);
    pageLabel_->setString(pageNumberText());
}

std::string PageView::pageNumberText() const {
    return formatText("%d/%d", std::max(curPage_ + 1, 1), getPages());
}

void PageView::hidePageNum() {
    pageBadge_->removeFromParent();
}

void PageView::hideScrollBar() {
    // Keeps a later show from making the bar again.
    scrollBarAllowed_ = false;
    removeChild(scrollBar_);
    scrollBar_ = nullptr;
}

void PageView::showScrollBar() {
    // Just the vertical range counts. The bar is made the first time a page is long enough and is
    // then hidden, not removed, for shorter ones.
    const bool wanted = scrollBarAllowed_ && rangeY_.length() >= kLeastScrollRange;
    if (wanted && !scrollBar_) scrollBar_ = ui::add(this, ScrollBar::create());
    if (!scrollBar_) return;
    scrollBar_->setVisible(wanted);
    scrollBar_->setPosition(viewSize_.width, 0);
    scrollBar_->setLength(viewSize_.height);
    scrollBar_->setFraction(0);
}
