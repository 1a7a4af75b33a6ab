#pragma once

#include <optional>
#include <utility>

#include "roster/team/TeamRules.h"
#include "ui/screens/ContentView.h"

class Reply;
class TeamItem;
class TeamLineup;
class TeamPanel;

/// The team editor. It shows one of the three teams at a time, as a draft that the deploy button saves.
class TeamContent : public ContentView {
public:
    static TeamContent* create();
    TeamContent();
    ~TeamContent() override;
    bool init();

    void enter(Node* container) override;
    void exit(ContentView* next) override;
    void backHome() override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

private:
    void loadRoster();
    void createHeroPage();
    void createSoldierPage();
    void updateTeamState();
    void disableMenus();
    void enableMenus();

    void selectHero(TeamItem* cell);
    void selectSoldier(TeamItem* cell);
    void addSoldier(SoldierModel* soldier);
    void removeSoldier(int place);

    void onSwitchTeamBtnClicked(Node* arrow);
    /// Asks first if that would lose changes.
    void requestSwitch(int direction);
    void saveAndSwitchTeam();
    void switchTeam();

    void confirm();
    void onSaveTeam(const Reply& reply);
    void cancel();
    bool showsCurrentTeam() const;

    int shownIndex_ = 0;
    TeamDraft draft_;
    int switchDirection_ = teams::kNext;
    bool switchAfterSave_ = false;
    /// The slot and the team that were sent to be saved: the answer stores those, even once the editor has gone.
    std::optional<std::pair<int, TeamDraft>> saving_;
    Point touchStart_;

    RefPtr<TeamLineup> lineup_;
    RefPtr<TeamPanel> heroPanel_;
    RefPtr<TeamPanel> soldierPanel_;
    RefPtr<Label> teamName_;
    RefPtr<Node> teamBadge_;
    Subscription heroesLoaded_;
    Subscription soldiersLoaded_;
};
