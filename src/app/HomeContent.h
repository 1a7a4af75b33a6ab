#pragma once

#include <vector>

#include "ui/screens/ContentView.h"

class ActIcon;
class HeroBubble;

/// The home page: the current team on its race's background, and the buttons that lead everywhere else. It asks for
/// the teams when first shown, and shows the roster afresh whenever it comes.
class HomeContent : public ContentView {
public:
    static HomeContent* create() { return make<HomeContent>(); }
    bool init();

    void enter(Node* container) override;
    void onEnter() override;
    void onExit() override;

    /// Shows the current team afresh.
    void check();
    void showBottomButtons();
    void toggleExtraOptionsBar(bool hide);

    /// Registers a timed event's icon, once for each key. The first whose script agrees is shown.
    void pushIcon(const std::string& luaFile, const std::string& luaFunc, const std::string& key);
    void showActIcon();
    /// Opens the timed events over the page, on the one of that index if it is not negative.
    void showActivities(int index = -1);

private:
    void fillLayout();
    void listenForBadges();
    void showBadge(int type, bool show);

    void resetHero();
    void setBackground(Node* background);
    void resetSoldiers();
    void updatePlayer();
    void reloadStaleRoster();
    static bool rosterKnown();

    // The buttons (home/HomeContentButtons.cpp)
    void bindButtons();
    void buildOptionsBar();
    void hideExtraOptionsBar();
    void openFromOptionsBar(CVIEW view);
    void handleFunctions(Node* button);
    void showHeroDetail();
    void showSoldierDetail(Node* button);
    void showContentView(Node* tab);
    void bagMenuHandler(Node* button);
    void deploy();
    void postDeployNotification();

    RefPtr<Node> optionsBar_;
    RefPtr<Node> friendButton_;
    RefPtr<Node> handbookButton_;
    RefPtr<HeroBubble> bubble_;
    RefPtr<Node> ambience_;
    RefPtr<Node> actIconLayer_;
    std::vector<RefPtr<ActIcon>> actIcons_;
    bool hasBackground_ = false;
    /// The hero and all four soldiers are of one race.
    bool raceBonus_ = false;
};
