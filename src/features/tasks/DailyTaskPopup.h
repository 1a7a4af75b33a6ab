#pragma once

#include <array>

#include "ui/list/PageViewItem.h"
#include "ui/popup/ContentPopup.h"

class PageView;
namespace engine {
class Dictionary;
}
using ConfigRow = engine::Dictionary;
class Reply;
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

/// The tasks of the day, the score that the finished ones add up to, and the three chests that it opens.
class DailyTaskPopup : public ContentPopup {
public:
    static constexpr int kChestCount = 3;

    static DailyTaskPopup* create();
    bool init();

    PROPERTY(int, _current_score, currentScore_, 0);
    PROPERTY(int, _total_score, totalScore_, 100);

    void updateItems(const Reply& reply);
    /// The chest numbered 1 to 3.
    void getBonus(int chest);

    void onEnter() override;
    void onExit() override;

private:
    void buildScorePanel();
    void addScore(Event* event);
    void showScore();
    void showTasks();
    void onChestClaimed(Event* event);
    void addShine(MenuItem* chest);
    void removeShine(MenuItem* chest);

    RefPtr<Layer> content_;
    RefPtr<Layer> tasksLayer_;
    RefPtr<PageView> list_;
    RefPtr<Array> tasks_;
    RefPtr<Label> scoreLabel_;
    RefPtr<ProgressTimer> bar_;
    std::array<bool, kChestCount> claimable_{};
    std::array<RefPtr<MenuItemSprite>, kChestCount> chests_;
};
