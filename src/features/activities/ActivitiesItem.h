#pragma once

#include <string>

#include "ui/list/PageViewItem.h"

class ActReward;
class Reply;
class VLUIView;

/// One reward section of an activity's page. The activity's script creates the row, gives it a layout and a claim
/// state, and hears of its showing, its refreshes and a successful claim ("act").
class ActivitiesItem : public PageViewItem {
public:
    enum Situation { kNotClaimable = 0, kClaimable = 1, kClaimed = 2 };

    static ActivitiesItem* create(ActReward* reward);
    bool initWithActReward(ActReward* reward);

    void show() override;
    /// Rows are not chosen by a tap.
    bool onSelect(Touch* /*touch*/) override { return onSelect(); }
    virtual bool onSelect() { return false; }

    PROPERTY(int, ActID, actId_, 0);
    PROPERTY(int, SectionID, sectionId_, 0);
    PROPERTY(int, SectionLevel, sectionLevel_, 0);
    ActReward* getReward() const { return reward_; }
    int getSituation() const { return situation_; }

    void refreshAct(Event* event);
    /// Replaces the layout's "getButton" by the button or the label of that state.
    void setSituation(int situation);
    void achieveReward();
    void onAchieveReward(const Reply& reply);
    /// Loads the row's layout in place of the one it had and returns it; the caller adds it to the row.
    VLUIView* setUI(const std::string& file);

    /// The icon of one reward string with its name below it.
    static Sprite* getAvatarFromString(const std::string& text);

private:
    std::string scriptFile() const;
    std::string scriptFunction(const char* suffix) const;

    RefPtr<ActReward> reward_;
    RefPtr<VLUIView> view_;
    int situation_ = -1;
};
