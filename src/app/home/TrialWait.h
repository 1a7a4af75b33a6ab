#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

class Reply;

/// Waits for the reward of an instant trial, on whichever screen the player is, and asks the server when it is due.
class TrialWait : public Node {
public:
    bool init();

    void start(int seconds);
    int secondsLeft() const;
    void askIfWaiting();

private:
    void updateTrialWaitingTime();
    void onTrialProgress(const Reply& reply);

    /// True at first, because only the server knows whether an earlier login left a trial running.
    bool waiting_ = true;
    /// On the device's clock; 0 when no end is known.
    int64_t dueAt_ = 0;
};
