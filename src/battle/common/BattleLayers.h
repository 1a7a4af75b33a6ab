#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Layer.h"
#include "ui/Handler.h"

/// The 320 × 480 area of a battle: its five layers, the pause button and the clock's face.
class BattleLayers : public Layer {
public:
    bool init(bool hudAboveTopEffects, Handler onPause);

    /// The background, the board and the opponent.
    READONLY_PROPERTY(RefPtr<Layer>, Field, field_);
    READONLY_PROPERTY(RefPtr<Layer>, Effects, effects_);
    READONLY_PROPERTY(RefPtr<Layer>, Hud, hud_);
    READONLY_PROPERTY(RefPtr<Layer>, TopEffects, topEffects_);

    /// Empties those four.
    void clear();
    void setPauseButtonVisible(bool visible);
    void setClockVisible(bool visible);
    void showTime(int seconds);

private:
    RefPtr<Layer> topHud_;
    RefPtr<Node> clock_;
    RefPtr<Label> time_;
};
