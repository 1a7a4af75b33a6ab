#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class Handler;
class VLUIView;

/// The strip at the top of the home scene that shows who the player is and what they have. While it is on stage it
/// also credits the energy that comes back.
class StatusBar : public Node {
public:
    bool init(const Handler& onTapPlayer);

    void refresh();
    void show(bool animated);
    void hide(bool animated, bool partial);

    void setLastRecoverTime(int64_t time) { lastRecoverTime_ = time; }
    /// Credits what has come back, and returns the seconds until the next point.
    int recoverEnergy();

    void onEnter() override;

private:
    void updateEnergyTimer();
    void setPlayerVisible(bool visible);

    RefPtr<VLUIView> layout_;
    RefPtr<ProgressTimer> expBar_;
    int64_t lastRecoverTime_ = 0;
};
