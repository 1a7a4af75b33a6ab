#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

/// Installs the hooks, sets up the display and the scripts, runs the first scene, and rests while the application is in
/// the background.
class AppDelegate : public engine::Application {
public:
    /// The smallest size of the frame's shape that holds the whole 320 × 480 design area.
    static engine::Size designSizeFor(engine::Size frame);

    /// Every way by which a lower layer reaches a higher one: the account, the home scene, the script module, the
    /// tutorial's stand-in replies and its guide manager. The constructor calls it, and tests that run the game
    /// without the application.
    static void installHooks();

    AppDelegate();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
};
