#pragma once

#include <functional>

#include "ui/popup/MaskLayer.h"

/// A clear sheet over a battle that keeps touches from it while the count-down or a cut-in plays.
class BattleOverlay : public MaskLayer {
public:
    bool init() { return MaskLayer::init(0); }

    /// Pops up "ready" for 2 and "go" for 1.
    void showCount(Node* scene, int count, std::function<void()> onShown);
    /// Sweeps a soldier's portrait across the scene; nothing happens when it has none.
    void showCutIn(Node* scene, int soldierType, std::function<void()> onShown);
    /// Only keeps touches away for a while.
    void hold(Node* scene, float seconds, std::function<void()> onDone);
    void dismiss();

private:
    void attachTo(Node* scene);

    int lastCount_ = 0;
};
