// The touches and scrolling of PageView.

#include <cmath>

#include "engine/actions/Actions.h"
#include "tutorial/Guide.h"
#include "ui/list/PageView.h"
#include "ui/list/ScrollBar.h"

namespace {

// A finger that has moved this far no longer presses its cell; a swipe must be longer to turn the page.
constexpr float kSlop = 5;
// While the tutorial locks the list, a touch that ends further than this from its start selects
// nothing.
constexpr float kTutorialSlop = 10;
// Applied once a frame: a glide that starts at 10 units a frame drops below `kSlowestGlide` after
// 40 frames.
constexpr float kFriction = 0.97f;
constexpr float kSlowestGlide = 3;
constexpr float kSpringSeconds = 0.2f;
constexpr float kJumpSeconds = 0.01f;

}  // namespace

float PageView::getScrollOffset() const {
    return isVertical_ ? content_->getPositionY() : content_->getPositionX();
}

Point PageView::positionAt(float offset) const {
    return isVertical_ ? Point{content_->getPositionX(), offset} : Point{offset, content_->getPositionY()};
}

void PageView::scrollTo(float offset) {
    content_->setPosition(positionAt(offset));
    followContent();
}

// Call this after the content has moved, or the cells on stage and the thumb stay where the old
// offset put them. The length check also keeps the division away from zero when the content hardly
// scrolls.
void PageView::followContent() {
    if (scrollBar_ && rangeY_.length() > kLeastScrollRange) {
        scrollBar_->setFraction((content_->getPositionY() - rangeY_.low) / rangeY_.length());
    }
    updateItemsInView();
}

// The cells and the bar are brought up to date once, when the move has ended, not on its way.
void PageView::moveContent(Action* move) {
    content_->runAction(act::sequence(move, act::call(this, &PageView::followContent)));
}

// A vertical list counts up from its low limit, a horizontal one down from its high limit. With
// limits -100 and 20 and a pitch of 50, index 3 of a vertical list aims at 50, is clamped to 20,
// and from -100 returns 120. The qualified call below bypasses any override of `moveToPosition`.
float PageView::moveToIndex(int index) {
    const auto steps = static_cast<float>(index);
    const float target = isVertical_ ? rangeY_.clamp(rangeY_.low + steps * pitch().height)
                                     : rangeX_.clamp(rangeX_.high - steps * pitch().width);
    const float distance = target - getScrollOffset();
    PageView::moveToPosition(isVertical_ ? distance : target);
    return distance;
}

void PageView::moveToPosition(float position) {
    if (isVertical_) {
        moveContent(act::moveBy(kJumpSeconds, {0, position}));
    } else {
        scrollTo(position);
    }
}

PageViewItem* PageView::itemForTouch(Touch* touch) const {
    if (needsLayout_) return nullptr;
    const Point point = content_->convertToNodeSpace(touch->getLocation());
    for (int i = firstOfPage(), end = endOfPage(); i < end; ++i) {
        PageViewItem* item = getItem(i);
        if (!item) continue;
        // Not the bounding box, which shrinks while the cell is pressed.
        const Point pivot = item->getAnchorPoint();
        // A 100 × 40 cell with its pivot in the middle, placed at (200, 100), has its corner at
        // (150, 80).
        const Point corner = item->getPosition() - Point{pivot.x * item->getWidth(), pivot.y * item->getHeight()};
        if (Rect(corner, item->getContentSize()).contains(point)) return item;
    }
    return nullptr;
}

// The tutorial points at cells where they lie, so they must not move.
bool PageView::isLockedByTutorial() const {
    return guide::guiding && (columns_ == 1 || rows_ == 1);
}

bool PageView::onTouchBegan(Touch* touch) {
    if (!isVisible() || !Rect({}, viewSize_).contains(convertToNodeSpace(touch->getLocation()))) return false;
    gesture_ = Gesture::kUndecided;
    touchBegin_ = lastTouch_ = touch->getLocation();
    pressedItem_ = nullptr;
    if (PageViewItem* item = itemForTouch(touch); item && !item->isDisabled()) {
        pressedItem_ = item;
        item->onTouchBegan();
    }
    return true;
}

// While a cell is pressed, movements within the slop return before `lastTouch_` changes, so the
// first step of the drag covers the whole way from the start. With no cell pressed, the first
// movement already begins the drag.
void PageView::onTouchMoved(Touch* touch) {
    if (!isVisible() || isLockedByTutorial()) return;
    const Point location = touch->getLocation();
    if (pressedItem_) {
        if (location.distance(touchBegin_) < kSlop) return;
        pressedItem_->setScale(1);
        pressedItem_ = nullptr;
    }
    const Point movement = location - lastTouch_;
    if (gesture_ == Gesture::kUndecided) beginDrag(movement);
    if (!scrollEnabled_ || !isDragAlongAxis()) return;

    lastTouch_ = location;
    const float step = isVertical_ ? movement.y : movement.x;
    const float offset = getScrollOffset();
    const ScrollRange range = getScrollRange();
    // Only a step that ends within the limits sets the speed of the glide; pulling past an end
    // does not.
    if (range.contains(offset + step)) velocity_ = step;
    scrollTo(offset + range.follow(step, offset + step));
}

// Decides the direction once per touch, from its first movement that counts. A tie such as (4, -4)
// goes to up or down.
void PageView::beginDrag(Point movement) {
    if (std::abs(movement.x) <= std::abs(movement.y)) {
        direction_ = kUpOrDown;
    } else if (!isVertical_ || !isSinglePage_) {
        direction_ = movement.x < 0 ? kLeft : kRight;
    }
    gesture_ = Gesture::kDrag;
    if (!scrollEnabled_) return;
    unscheduleAll();
    // The glide is scheduled at the start of the drag but idles until `onTouchEnded` resets
    // `gesture_`. Clearing the schedule first stops an earlier glide.
    schedule(&PageView::deaccelerateScrolling);
}

// The pressed cell and the gesture are cleared before any handler runs, so a handler finds the
// list idle. A gesture that is still undecided is a tap.
void PageView::onTouchEnded(Touch* touch) {
    if (const RefPtr<PageViewItem> pressed = std::exchange(pressedItem_, nullptr)) pressed->onTouchEnded();
    const Gesture gesture = std::exchange(gesture_, Gesture::kIdle);
    if (isLockedByTutorial() && touch->getLocation().distance(touchBegin_) > kTutorialSlop) return;

    if (gesture == Gesture::kUndecided) {
        // The reference keeps the cell alive if its own `onSelect` removes it from the list.
        const RefPtr<PageViewItem> item = itemForTouch(touch);
        if (item && item->onSelect(touch)) select(item);
    } else if (isDragAlongAxis()) {
        if (scrollEnabled_) springBack();
    } else if (isVertical_ && !isSinglePage_) {
        turnPage(touch->getLocation().x - touchBegin_.x);
    }
}

// A swipe of 40 to the right goes back a page and one of -40 goes on; between -5 and 5 nothing
// happens. Comparing the page before and after keeps the handler quiet when `show` has not changed
// it.
void PageView::turnPage(float swipe) {
    const int before = curPage_;
    if (swipe > kSlop) showPrevPage();
    if (swipe < -kSlop) showNextPage();
    if (curPage_ != before) pageChangeHandler_(this);
}

// Does nothing when the range names no target. Otherwise the glide is unscheduled first, as it
// would set the position each frame against the spring action. The thumb springs for the same
// time, to 0 for the low limit and to 1 for the other.
void PageView::springBack() {
    const auto end = getScrollRange().springTarget(getScrollOffset());
    if (!scrollEnabled_ || !end) return;
    unscheduleAll();
    moveContent(act::easeExponentialIn(act::moveTo(kSpringSeconds, positionAt(*end))));
    if (isVertical_ && scrollBar_ && rangeY_.length() > kLeastScrollRange) {
        scrollBar_->springTo(*end == rangeY_.low ? 0 : 1, kSpringSeconds);
    }
}

void PageView::deaccelerateScrolling(float /*dt*/) {
    if (!scrollEnabled_ || gesture_ == Gesture::kDrag) return;
    const ScrollRange range = getScrollRange();
    const float offset = getScrollOffset();
    // Reaching a limit ends the glide, since `clamp` below leaves the offset exactly on it and the
    // next frame stops here.
    if (!isDragAlongAxis() || offset <= range.low || offset >= range.high || std::abs(velocity_) < kSlowestGlide) {
        velocity_ = 0;
        unschedule(&PageView::deaccelerateScrolling);
        return;
    }
    velocity_ *= kFriction;
    scrollTo(range.clamp(offset + velocity_));
}
