#pragma once

#include "ui/list/PageView.h"

/// A chapter's stages, newest first. While one is selected the list shows only that card and cannot be dragged. The
/// select handler is given the card, or null when it is deselected.
class StageTableView : public PageView {
public:
    static StageTableView* create(int type, int chapter);
    bool init(int type, int chapter);

    /// As if that stage's card were tapped.
    void selectStage(int stage);
    void select(PageViewItem* item) override;
    /// Brings the card to the top, however short the list; `moveBack` undoes it.
    void moveToStage(int stage);
    void moveBack();

private:
    void setChapter(int type, int chapter);
    int indexOf(int stage) const { return getItemCount() - stage; }
    void resumeVisible();

    float movedBy_ = 0;
};
