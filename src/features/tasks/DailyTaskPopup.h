#pragma once

#include <array>

#include "ui/popup/ContentPopup.h"

class PageView;
class Reply;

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
