#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Motion.h"

namespace engine {

/// One playing of an action on one node.
class ActionRun : public Playback {
public:
    bool plays(const Action* other) const { return action.get() == other; }

    bool underWay = false;
    double elapsed = 0;
    std::unique_ptr<Motion> motion;
    RefPtr<Action> action;
};

/// Steps all running actions in the order they were started. Nodes are the way to it.
class ActionManager {
public:
    static ActionManager& getInstance();

    void start(Node& node, Action& action);
    void stop(ActionRun& run);
    void update(float dt);
    void reset();

private:
    void advance(ActionRun& run, float dt);
    void sweep();

    std::vector<std::unique_ptr<ActionRun>> runs_;
    bool hasStopped_ = false;
};

}  // namespace engine
