#pragma once

#include "tutorial/AutoDialogue.h"

/// Tutorial phase 1: the opening narration over a darkened hall, told a row per tap, which sets the first battle up
/// meanwhile and hands over to it when its rows are over.
class GuideTextLayer : public AutoDialogue {
public:
    static GuideTextLayer* create();
    bool init();
    void onEnter() override;
    void onExit() override;

    void touchEnded(float elapsed) override;
    void touchEndedHandler() { touchEnded(0); }
    /// Moves on to the first battle.
    void remove(float elapsed);

private:
    RefPtr<LayerColor> shade_;
    Subscription touches_;
};
