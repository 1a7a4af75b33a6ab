#pragma once

#include "ui/list/PageViewItem.h"
#include "ui/popup/ContentPopup.h"

class Mission;
class PageView;
class Reply;
class VLUIView;

/// One mission: its progress, its reward, and the button that claims it once accomplished.
class MissionItem : public PageViewItem {
public:
    static MissionItem* create(Mission* mission);
    explicit MissionItem(Mission* mission);

    void show() override;
    bool onSelect(Touch* /*touch*/) override { return false; }
    void getRewards();
    void onGetRewards(const Reply& reply);

    Mission* getMission() const { return mission_; }

private:
    RefPtr<VLUIView> view_;
    RefPtr<Mission> mission_;
};

/// The long-term missions. Every list, loaded or returned by a claim, replaces all cells.
class MissionContentPopup : public ContentPopup {
public:
    static MissionContentPopup* create();
    bool init();

    void refresh() {}
    void onLoadMissions(const Reply& reply);
    void handlerMissionStr(Event* event);
    /// Accomplished missions first, each group by the table's order.
    static void sortMissionItems(Array* cells);

    void onEnter() override;
    void onExit() override;

private:
    RefPtr<Array> cells_;
    RefPtr<PageView> list_;
};
