#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    // Never destroyed: nodes held by other singletons stop their actions as the process exits.
    static auto* instance = new ActionManager;
    return *instance;
}

void ActionManager::start(Node& node, Action& action) {
    auto run = std::make_unique<ActionRun>();
    run->node = &node;
    run->action = &action;
    run->motion = action.getMotion().clone();
    node.actions_.push_back(run.get());
    runs_.push_back(std::move(run));
}

void ActionManager::stop(ActionRun& run) {
    if (std::exchange(run.stopped, true)) return;
    hasStopped_ = true;
    std::erase(run.node->actions_, &run);
    if (run.underWay) run.motion->interrupt(*run.node);
}

void ActionManager::update(float dt) {
    // Actions that callbacks start lie beyond `count`, and wait for the next frame.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        ActionRun& run = *runs_[i];
        if (!run.stopped && run.node->isNodeActive()) advance(run, dt);
    }
    sweep();
}

void ActionManager::advance(ActionRun& run, float dt) {
    const RefPtr<Node> node = run.node;
    if (!std::exchange(run.underWay, true)) run.motion->begin(*node);
    run.elapsed += dt;
    if (run.motion->playTo(run, run.elapsed)) {
        run.underWay = false;
        stop(run);
    }
}

void ActionManager::sweep() {
    if (!std::exchange(hasStopped_, false)) return;
    // Destroying a callback can release nodes that have actions, so the list is put in order first.
    std::vector<std::unique_ptr<ActionRun>> ended;
    for (auto& run : runs_) {
        if (run->stopped) ended.push_back(std::move(run));
    }
    std::erase(runs_, nullptr);
}

void ActionManager::reset() {
    for (const auto& run : runs_) stop(*run);
    sweep();
}

}  // namespace engine
