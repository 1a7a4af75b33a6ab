#pragma once

#include "core/EngineTypes.h"

class ProgressBar;

/// A unit's hit-point bar, which shows for a second after each change.
class HealthBar {
public:
    explicit HealthBar(Node& owner) : owner_(owner) {}

    /// The thin bar of a demon or tower.
    void buildSmall();
    /// The framed bar of a boss or castle.
    void buildLarge(Point position);
    bool isBuilt() const { return bar_ != nullptr; }

    void setFraction(float fraction);
    void show();
    void hide();
    /// Takes the bar away for good.
    void discard();

private:
    Node& owner_;
    RefPtr<ProgressBar> bar_;
};
