#pragma once

#include <functional>
#include <vector>

#include "core/EngineTypes.h"
#include "engine/render/LayerColor.h"

/// The opaque screen that hides the account load. It stays for at least a second, so that it never just flickers.
class LoadingLayer : public LayerColor {
public:
    static LoadingLayer* getInstance();
    bool init();

    /// Covers the running scene, or the given one. Does nothing while the overlay is up.
    void show(bool fade);
    void show(Scene* scene, bool fade);
    /// Hides the overlay once it has been up long enough, and then calls `continuation`.
    void finishLoading(std::function<void()> continuation);
    void hide();

    void onExit() override;

private:
    void runJumpingWords();

    double shownAt_ = 0;
    std::function<void()> continuation_;
    std::vector<RefPtr<Label>> words_;
};
