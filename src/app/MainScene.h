#pragma once

#include <map>
#include <vector>

#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "engine/scene/Scene.h"

class ContentView;
class HomeContent;
class NewsBar;
class StatusBar;
class TrialWait;

/// The home scene, built anew for each login. It shows one full-screen content at a time under the status bar, keeps
/// the contents it has built, and remembers the way back. Screens ask for each other through its events.
class MainScene : public Scene {
public:
    static MainScene* getInstance();
    static MainScene* reCreate();
    /// Lets go of the scene and of the cached lists that its screens point into.
    static void destroy();

    // Contents
    /// Options, mail and missions open as popups. A content that is not to `show` yet comes with the next pop.
    void pushContent(int view, bool show = true);
    void popContent();
    void showHome();
    bool createContentView(int view);
    /// Null until that content has been built.
    ContentView* findContent(int view) const;
    HomeContent* getHomeContent() const;
    ContentView* getCurrentContent() const { return current_; }
    /// Adds an overlay to the 320 × 480 area.
    void addToContainer(Node* node);

    // The status bar. Each update stores the value in `Player` and shows it.
    void updateNickname(const std::string& nickname);
    void updateLevel(int level);
    void updateExp(int exp);
    void updateEnergy(int energy);
    void updateGold(int gold);
    void updateCrystal(int crystal);
    void updatePlayer();
    void showStatusBar(bool animated);
    /// A `partial` hiding, which is never animated, leaves the money and the energy in view.
    void hideStatusBar(bool animated, int partial = 0);

    /// When energy last recovered, on the device's clock.
    void setLastRecoverTime(int64_t time);
    /// Seconds until the next point of energy; 0 when it is full.
    int getUpdateEnergyTime();

    void scheduleNews(Node* line);
    void hideNewsBar();
    void showNewsBar();

    void startWaitingTrialReward(int seconds);
    /// Negative once the wait is over and the server has not answered yet.
    int getTrialWaitingTime() const;

    void onEnter() override;

private:
    void build();
    void listenForRequests();
    /// Builds the content if need be, lets `prepare` tell it what to show, and pushes it.
    template <class Content, class Prepare>
    void open(CVIEW view, Prepare prepare);
    void showSecretShop();
    void showUserInfo();

    ContentView* obtainContent(int view);
    void dropFromBackStack(int view);
    void showStatusBarFor(int view);

    RefPtr<Node> container_;
    RefPtr<StatusBar> statusBar_;
    RefPtr<NewsBar> newsBar_;
    RefPtr<TrialWait> trialWait_;
    std::map<int, RefPtr<ContentView>> views_;
    RefPtr<ContentView> current_;
    /// The most recent last.
    std::vector<RefPtr<ContentView>> backStack_;
};
