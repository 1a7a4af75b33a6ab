/*
 * Runs a one-row sideways PageView and decides for each touch whether it scrolls the strip or
 * carries a card out of it. Moves go to the base class until a pressed card has risen far enough;
 * startBuilding then offers it to startHandler, and once that accepts, moves and the touch end go
 * only to the handlers. candidate_ holds the card between these steps, and dragging_ says which
 * path is active.
 */
#include "pvp/base/editor/PvPBuildingList.h"

#include "pvp/base/editor/BuildingCards.h"
#include "ui/Ui.h"

namespace {

constexpr Size kViewSize{317, 163};
constexpr Size kCardSize{104, 162};
constexpr float kArrowBlinkSeconds = 0.5f;
constexpr float kArrowMargin = 3;
/// How far a card must rise above the strip before it leaves it.
constexpr float kRiseToDrag = 25;

}  // namespace

PvPBuildingList* PvPBuildingList::create() {
    return make<PvPBuildingList>();
}

PvPBuildingList::~PvPBuildingList() = default;

bool PvPBuildingList::init() {
    if (!PageView::init(kViewSize, kCardSize)) return false;
    setIsVertical(false);
    setRows(1);
    setItemSpacing({0, 0});
    hidePageNum();
    hideScrollBar();
    setWithAnimation(true);
    setSynAnimation(true);
    addArrow();
    return true;
}

void PvPBuildingList::addArrow() {
    const float middle = kViewSize.height / 2;
    leftArrow_ = ui::add(this, ui::sprite("ui_general_arrow_left.png"), {0, middle}, anchor::kLeft, 100);
    // updateArrows first runs on a move or while scrolling slows, so the opening state is set by
    // hand: left hidden, right shown.
    leftArrow_->setVisible(false);
    rightArrow_ = ui::add(this, ui::sprite("ui_general_arrow_left.png"), {320, middle}, anchor::kLeft, 101);
    rightArrow_->setRotation(180);
}

void PvPBuildingList::blinkArrows() {
    for (Sprite* arrow : {leftArrow_.get(), rightArrow_.get()}) {
        arrow->stopAllActions();
        arrow->runAction(
            act::repeatForever(act::sequence(act::fadeIn(kArrowBlinkSeconds), act::fadeOut(kArrowBlinkSeconds))));
    }
}

void PvPBuildingList::onEnter() {
    PageView::onEnter();
    blinkArrows();
}

void PvPBuildingList::show(int page, bool force) {
    PageView::show(page, force);
    // A strip that cannot scroll needs no arrows, now or later.
    if (getScrollRange().low == 0) {
        // The members still hold the removed arrows, so later calls to updateArrows and
        // blinkArrows have valid sprites to work on.
        leftArrow_->removeFromParent();
        rightArrow_->removeFromParent();
    }
}

void PvPBuildingList::updateArrows() {
    const float offset = getScrollOffset();
    const ScrollRange range = getScrollRange();
    // With a range of -200 to 0, offset 0 shows only the right arrow, -100 both, and -198 only the
    // left, being within 3 of the low end.
    rightArrow_->setVisible(offset > range.low + kArrowMargin);
    leftArrow_->setVisible(offset < range.high - kArrowMargin);
}

void PvPBuildingList::deaccelerateScrolling(float dt) {
    PageView::deaccelerateScrolling(dt);
    updateArrows();
}

bool PvPBuildingList::onTouchBegan(Touch* touch) {
    dragging_ = false;
    return PageView::onTouchBegan(touch);
}

void PvPBuildingList::onTouchMoved(Touch* touch) {
    if (dragging_) {
        if (moveHandler) moveHandler(touch);
        return;
    }
    // Remembered before the base class handles the move, so the card is still known if
    // pressedItem_ changes there.
    if (pressedItem_) candidate_ = pressedItem_;
    PageView::onTouchMoved(touch);
    // A touch begun at y 60 starts the drag at 86 but not at 85, since the rise must exceed 25.
    if (buildEnabled_ && candidate_ && touch->getLocation().y - touchBegin_.y > kRiseToDrag) startBuilding(touch);
    updateArrows();
}

void PvPBuildingList::onTouchEnded(Touch* touch) {
    if (dragging_) return endBuilding(touch);
    PageView::onTouchEnded(touch);
}

void PvPBuildingList::startBuilding(Touch* touch) {
    if (!startHandler || !candidate_) return;
    // A locked card is never dragged out, and the card chosen for tapping stays chosen.
    if (const auto* card = dynamic_cast<const BuildingCard*>(candidate_.get()); card && card->isLocked()) return;
    dragging_ = true;
    unselectAll();
    if (!candidate_->onSelect(touch)) {
        dragging_ = false;
        return;
    }
    dragging_ = startHandler(touch, candidate_);
}

void PvPBuildingList::endBuilding(Touch* touch) {
    dragging_ = false;
    if (endHandler) endHandler(touch);
    if (candidate_) candidate_->unSelected();
}

void PvPBuildingList::select(PageViewItem* item) {
    // The card's own state decides: one that is not selected is passed on as null. The others are
    // cleared before the base class hears of the choice.
    if (item && item->isSelected()) {
        unselectAll(item);
        PageView::select(item);
    } else {
        PageView::select(nullptr);
    }
}

void PvPBuildingList::unselectAll(PageViewItem* except) {
    for (int i = 0; i < getItemCount(); ++i) {
        if (PageViewItem* card = getItem(i); card && card != except) card->unSelected();
    }
}
