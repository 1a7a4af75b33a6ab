#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// The speech bubble in which the hero reminds the player, in turn, of everything that is waiting for them.
class HeroBubble : public Node {
public:
    bool init();

    /// Takes the badge mask; the bubble follows it at its next turn.
    void setStatus(int badgeMask);
    void updateVisibility();
    /// Moves on to the next reminder.
    void msgTimer();

private:
    RefPtr<Label> label_;
    /// The numbers of the reminders that apply, highest first.
    std::vector<int> messages_;
    size_t messageIndex_ = 0;
};
