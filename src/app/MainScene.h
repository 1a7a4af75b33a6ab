#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Scene.h"

/// The home scene: the status bar, the news ticker and the stack of full-screen contents.
class MainScene : public Scene {
public:
    static MainScene* getInstance();

    /// Scrolls a strip through the news bar.
    void scheduleNews(Node* line);
};
