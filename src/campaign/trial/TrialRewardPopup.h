#pragma once

#include <string>
#include <vector>

#include "ui/list/PageViewItem.h"
#include "ui/popup/ContentPopup.h"

class PageView;

/// What one floor of the trial tower pays.
class TrialRewardItem : public PageViewItem {
public:
    static TrialRewardItem* create(int floor, const std::string& rewards);
    bool init(int floor, const std::string& rewards);
    void show() override;

private:
    int floor_ = 0;
    /// One reward string each.
    std::vector<std::string> rewards_;
};

/// The rewards of the trial tower's boss floors.
class TrialRewardPopup : public ContentPopup {
public:
    static TrialRewardPopup* create();
    bool init();
    void showRewards();

private:
    RefPtr<PageView> list_;
};
