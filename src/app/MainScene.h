#pragma once

#include <map>
#include <vector>

#include "core/EngineTypes.h"
#include "core/GameTypes.h"
#include "ui/screens/HomeScene.h"

class ContentView;
class HomeContent;
class NewsBar;
class StatusBar;
class TrialWait;

/// The home scene, built anew for each login. It shows one full-screen content at a time under the status bar, keeps
/// the contents it has built, and remembers the way back. Screens ask for each other through its events, and reach it
/// as the `HomeScene`.
class MainScene : public HomeScene {
public:
    /// Builds the scene when there is none.
    static MainScene* getInstance();
    /// Null while there is no scene, also while the last one is being destroyed: for what must not build one.
    static MainScene* findInstance();
    static MainScene* reCreate();
    /// Lets go of the scene and of the cached lists that its screens point into.
    static void destroy();

    // Contents
    void pushContent(int view, bool show = true) override;
    void popContent();
    void showHome();
    bool createContentView(int view);
    /// Null until that content has been built.
    ContentView* findContent(int view) const;
    HomeContent* getHomeContent() const;
    ContentView* getCurrentContent() const override { return current_; }
    void addToContainer(Node* node) override;

    // The status bar. Each update stores the value in `Player` and shows it.
    void updateNickname(const std::string& nickname);
    void updatePlayer() override;
    void showStatusBar(bool animated) override;
    void hideStatusBar(bool animated, int partial = 0) override;

    void setLastRecoverTime(int64_t time) override;
    int getUpdateEnergyTime() override;

    void scheduleNews(Node* line);
    void hideNewsBar() override;
    void showNewsBar() override;

    void startWaitingTrialReward(int seconds) override;
    int getTrialWaitingTime() const override;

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
