#pragma once

#include "ui/list/PageViewItem.h"

namespace engine {
class Dictionary;
}
using ConfigRow = engine::Dictionary;
class VLUIView;

/// One task of the day: its progress, the points it adds, and the way to the screen where it is done.
class DailyTaskItem : public PageViewItem {
public:
    /// From a row of the "daily_task" table.
    static DailyTaskItem* create(ConfigRow* row);
    bool init(ConfigRow* row);

    PROPERTY(int, _mid, mid_, 0);
    PROPERTY(int, _star, star_, 0);
    PROPERTY(int, _total_process, totalProcess_, 0);
    /// -1 until a reply tells.
    PROPERTY(int, _current_process, currentProcess_, -1);
    PROPERTY(int, _gain_score, gainScore_, 0);

    /// Redraws the progress, and adds the points of a finished task to the score.
    void updateItem();
    void gotoBtnHandler();

private:
    Node* createIcon() const;

    RefPtr<VLUIView> view_;
};
