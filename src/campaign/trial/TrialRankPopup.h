#pragma once

#include "model/social/RankUnit.h"
#include "ui/list/PageViewItem.h"
#include "ui/popup/ContentPopup.h"

class PageView;

/// One player in the trial ranking.
class TrialRankItem : public PageViewItem {
public:
    static TrialRankItem* create(RankUnit* unit);
    bool init(RankUnit* unit);
    int getRanking() const { return unit_->getRanking(); }
    void show() override;

private:
    RefPtr<RankUnit> unit_;
};

/// The players who have climbed highest, under the player's own rank and record.
class TrialRankPopup : public ContentPopup {
public:
    static TrialRankPopup* create();
    bool init();
    /// Asks for the ranking; the list is empty until it arrives.
    void showRank();

private:
    void onRankLoaded(Event* event);
    void showPage(const Array* ranking);
    void showOwnRank(const std::string& rank);

    RefPtr<PageView> list_;
    RefPtr<Label> ownRank_;
    RefPtr<Label> ownRecord_;
};
