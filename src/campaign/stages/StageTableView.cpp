/*
 * Builds a chapter's list of stage cards and folds it down to one card while a stage is selected.
 * `selectStage` goes through `select`, which hides or restores the other cards, while
 * `moveToStage` and `moveBack` scroll the list, with `movedBy_` holding the distance to undo. Both
 * lookups by stage depend on the order in which `setChapter` adds the cards.
 */
#include "campaign/stages/StageTableView.h"

#include <utility>

#include "campaign/stages/StageItem.h"
#include "engine/actions/Actions.h"
#include "tutorial/Guide.h"

namespace {

constexpr Size kCardSize{157, 46.5};
constexpr Size kViewSize{157, 210.5};
/// A special chapter has no tabs above its list.
constexpr Size kSpecialViewSize{157, 250.5};
constexpr float kCollapseSeconds = 0.1f;
constexpr float kReturnSeconds = 0.3f;

OpenRange rangeToShow(int type, int chapter) {
    const OpenRange earned = stages::openRange(type, chapter);
    if (!guide::guiding) return earned;
    // While the tutorial runs, its own range wins; where it has none for this step, the earned
    // range stands.
    return stages::tutorialRange(guide::phase, guide::phaseStep()).value_or(earned);
}

}  // namespace

StageTableView* StageTableView::create(int type, int chapter) {
    return make<StageTableView>(type, chapter);
}

bool StageTableView::init(int type, int chapter) {
    if (!PageView::init(type == kDungeonSpecial ? kSpecialViewSize : kViewSize, kCardSize)) return false;
    setIsSinglePage(true);
    hidePageNum();
    hideScrollBar();
    setChapter(type, chapter);
    return true;
}

void StageTableView::setChapter(int type, int chapter) {
    const OpenRange range = rangeToShow(type, chapter);
    Array* cards = Array::create();
    // With 8 cards, stage 8 lands at index 0 and stage 1 at index 7, matching the count minus
    // stage in `indexOf`.
    for (int stage = range.cards; stage > 0; --stage) cards->add(StageItem::create({type, chapter, stage}, range));
    showAll(cards);
}

// A card that refuses the selection, a locked one, still reaches `select`, which then gives the list back.
void StageTableView::selectStage(int stage) {
    PageViewItem* card = getItem(indexOf(stage));
    if (!card) return;
    card->onSelect(nullptr);
    select(card);
}

void StageTableView::select(PageViewItem* item) {
    if (!item->isSelected()) {
        scheduleOnce(&StageTableView::resumeVisible, kCollapseSeconds);
        return PageView::select(nullptr);
    }
    // An unfold still pending from a deselection would bring the hidden cards back.
    unschedule(&StageTableView::resumeVisible);
    for (PageViewItem* card : items_->items<PageViewItem>()) card->setVisible(card == item);
    disableScroll();
    PageView::select(item);
}

void StageTableView::resumeVisible() {
    for (PageViewItem* card : items_->items<PageViewItem>()) card->setVisible(true);
    resumeScroll();
}

void StageTableView::moveToStage(int stage) {
    content_->stopAllActions();
    const float offset = getScrollOffset();
    const float target = rangeY_.low + static_cast<float>(indexOf(stage)) * kCardSize.height;
    // Measured from the offset clamped to the scroll range, so that after a drag past the edge
    // `moveBack` ends inside the range.
    movedBy_ = target - rangeY_.clamp(offset);
    moveContent(act::moveBy(kCollapseSeconds, {0, target - offset}));
}

void StageTableView::moveBack() {
    // Zeroing the distance makes a second call move nothing.
    moveContent(act::moveBy(kReturnSeconds, {0, -std::exchange(movedBy_, 0)}));
}
