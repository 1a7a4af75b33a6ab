#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

/// Sets up the display and the scripts, runs the first scene, and rests while the application is in the background.
class AppDelegate : public engine::Application {
public:
    /// The smallest size of the frame's shape that holds the whole 320 × 480 design area.
    static engine::Size designSizeFor(engine::Size frame);

    AppDelegate();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
};
