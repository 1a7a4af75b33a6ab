#pragma once

#include <functional>
#include <vector>

#include "core/EngineTypes.h"
#include "engine/render/LayerColor.h"

/// The black screen with the logo that covers the game, and swallows its touches, while the account loads.
class LoadingLayer : public LayerColor {
public:
    static LoadingLayer* getInstance();
    bool init();

    /// Nothing changes while it is already showing. The first form uses the running scene.
    void show(bool fade);
    void show(Scene* scene, bool fade);
    /// Hides once it has been up for a second, and then calls `continuation` if `target` still lives.
    void finishLoading(Ref* target, std::function<void()> continuation);
    /// Goes at once, and calls the continuation if `finishLoading` has set one.
    void hide();

private:
    void runJumpingWords();

    double shownAt_ = 0;
    bool showing_ = false;
    WeakPtr<Ref> continuationTarget_;
    std::function<void()> continuation_;
    std::vector<RefPtr<Label>> words_;
};
