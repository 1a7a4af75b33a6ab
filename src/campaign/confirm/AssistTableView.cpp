/*
 * Keeps at most one card selected by clearing the others before a choice is reported, and reports
 * null when the given card is no longer selected.
 */
#include "campaign/confirm/AssistTableView.h"

namespace {
constexpr int kRowsPerPage = 30;
}

bool AssistTableView::init() {
    if (!PageView::init({175, 250}, {175, 70})) return false;
    setRows(kRowsPerPage);
    setItemSpacing({3, 0});
    hidePageNum();
    hideScrollBar();
    return true;
}

void AssistTableView::select(PageViewItem* item) {
    for (PageViewItem* other : items_->items<PageViewItem>()) {
        if (other != item) other->unSelected();
    }
    PageView::select(item->isSelected() ? item : nullptr);
}

void AssistTableView::preSelect() {
    PageViewItem* first = getItem(0);
    if (!first) return;
    // select passes on only a selected card, so the first one is selected beforehand.
    if (!first->isSelected()) first->onSelect(nullptr);
    select(first);
}
