#pragma once

#include <cstdint>

#include "core/EngineTypes.h"
#include "engine/scene/Scene.h"

class ContentView;

/// The home scene as the screens see it: its contents, its status and news bars, its clocks. Start-up says how it is
/// reached; reaching it builds it if need be.
class HomeScene : public Scene {
public:
    using Reach = HomeScene* (*)();

    static HomeScene* get();
    static void install(Reach reach);

    /// Options, mail and missions open as popups. A content that is not to `show` yet comes with the next pop.
    virtual void pushContent(int view, bool show = true) = 0;
    virtual ContentView* getCurrentContent() const = 0;
    /// Adds an overlay to the 320 × 480 area.
    virtual void addToContainer(Node* node) = 0;

    /// Shows what `Player` holds on the status bar.
    virtual void updatePlayer() = 0;
    virtual void showStatusBar(bool animated) = 0;
    /// A `partial` hiding, which is never animated, leaves the money and the energy in view.
    virtual void hideStatusBar(bool animated, int partial = 0) = 0;

    /// When energy last recovered, on the device's clock.
    virtual void setLastRecoverTime(int64_t time) = 0;
    /// Seconds until the next point of energy; 0 when it is full.
    virtual int getUpdateEnergyTime() = 0;

    virtual void hideNewsBar() = 0;
    virtual void showNewsBar() = 0;

    virtual void startWaitingTrialReward(int seconds) = 0;
    /// Negative once the wait is over and the server has not answered yet.
    virtual int getTrialWaitingTime() const = 0;
};
