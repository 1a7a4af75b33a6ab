#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"

/// Blocks every touch while the game waits for the server. Its panel appears only when the wait is long enough to
/// notice.
class WaitingOverlay : public Layer {
public:
    bool init();

    /// Starts the wait afresh on the running scene.
    void show();
    void hide() { removeFromParent(false); }

private:
    void buildPanel();
    static void loadingAnim(Label* label, float step);
};
