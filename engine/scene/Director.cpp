/*
 * Runs each frame and moves scenes on and off the stage. Pushing, popping and replacing only edit
 * the stack and note a transition; `step` then compares the top of the stack with the running
 * scene and makes the change after tasks and timers have run. With a transition, the old scene
 * stays on stage as the outgoing one until `finishTransition` dismisses it; without one it is
 * dismissed at once. Each time a scene comes to stand alone, textures decoded for earlier screens
 * give up their waiting pixels.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/Motion.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/services/MainThread.h"

namespace engine {

Size winSize() {
    return Director::getInstance()->getWinSize();
}

Director* Director::getInstance() {
    // Never destroyed: scenes must not be torn down after the singletons that they use.
    static auto* instance = new Director;
    return instance;
}

void Director::runWithScene(Scene* scene) {
    pushScene(scene);
}

void Director::replaceScene(Scene* scene, Transition transition) {
    if (!scene) return;
    // Popping may drop the last reference when the top scene is replaced by itself.
    const RefPtr<Scene> held = scene;
    if (!stack_.empty()) stack_.pop_back();
    pushScene(scene, transition);
}

void Director::pushScene(Scene* scene, Transition transition) {
    if (!scene) return;
    stack_.emplace_back(scene);
    nextTransition_ = transition;
}

void Director::popScene() {
    if (stack_.size() < 2) return;
    stack_.pop_back();
    nextTransition_ = {};
}

Node* Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        // `isInFrontOf` ranks separate trees by the z of their roots, hence the highest z here.
        overlay_->setLocalZOrder(std::numeric_limits<int>::max());
        overlay_->setContentSize(winSize_);
        overlay_->enterStage();
    }
    return overlay_;
}

void Director::step(float dt) {
    if (!animating_) return;
    ++frames_;
    main_thread::runPosted();
    Scheduler::getInstance()->update(dt);
    if (outgoing_) advanceTransition(dt);
    if (!stack_.empty() && stack_.back() != running_) changeScene();
    drainAutoreleasePool();
}

void Director::draw(Renderer& renderer) {
    for (Node* root : std::initializer_list<Node*>{outgoing_, running_, overlay_}) {
        if (root) root->visit(renderer, {});
        // No global order lifts a node out of its scene, or over the overlay.
        renderer.end();
    }
}

void Director::changeScene() {
    if (outgoing_) finishTransition();
    // Read only now, since exit callbacks run by `finishTransition` may have changed the stack.
    const RefPtr<Scene> next = stack_.back();
    if (next == running_) return;

    transition_ = std::exchange(nextTransition_, {});
    if (running_ && transition_.duration > 0) {
        outgoing_ = running_;
        running_ = next;
        transitionElapsed_ = 0;
        // Sets the new scene at its starting place before it is first drawn.
        advanceTransition(0);
    } else {
        if (running_) dismiss(running_);
        running_ = next;
        markNewScreen();
    }
    next->enterStage();
}

void Director::advanceTransition(float dt) {
    transitionElapsed_ += dt;
    if (dt > 0 && transitionElapsed_ + kTimeTolerance >= transition_.duration) {
        finishTransition();
        return;
    }
    const float progress = transitionElapsed_ / transition_.duration;
    // A push moves fast at first: coming from x 1 on a window 320 wide, a quarter of the time
    // gives 0.5, so the new scene is at 160 and the old one at -160, edge to edge.
    const float eased = transition_.pushes ? std::sqrt(progress) : progress;
    const Point start{transition_.from.x * winSize_.width, transition_.from.y * winSize_.height};
    running_->setPosition(start * (1 - eased));
    if (transition_.pushes) outgoing_->setPosition(-start * eased);
}

bool Director::endsTransitionWithin(float dt) const {
    return outgoing_ && transitionElapsed_ + dt + kTimeTolerance >= transition_.duration;
}

void Director::finishTransition() {
    const RefPtr<Scene> left = std::exchange(outgoing_, nullptr);
    running_->setPosition({});
    // The scene may still be in the stack and be shown again, so it must not keep its offset.
    left->setPosition({});
    dismiss(left);
    markNewScreen();
}

void Director::dismiss(Scene* scene) {
    // The next scene may still refer to this one while it enters.
    scene->retain();
    scene->autorelease();
    scene->leaveStage();
    // A scene covered by a push keeps its actions and timers for its return; one gone from the
    // stack loses them.
    const bool willReturn = std::any_of(stack_.begin(), stack_.end(), [&](Scene* kept) { return kept == scene; });
    if (!willReturn) scene->cleanup();
}

void Director::markNewScreen() {
    // The cut is at the start of the screen just left: with starts at 10 and 20, pixels from
    // before 10 go and later ones stay.
    const double previous = std::exchange(screenStart_, Clock::monotonic());
    TextureCache::getInstance()->dropPixelsDecodedBefore(previous);
}

void Director::stopAnimation() {
    EventDispatcher::getInstance()->cancelTouches();
    animating_ = false;
}

void Director::reset() {
    EventDispatcher::getInstance()->cancelTouches();
    if (outgoing_) finishTransition();
    if (running_) dismiss(running_);
    if (overlay_) overlay_->leaveStage();
    // Swapped out first, so that the destructors of the scenes find a whole director.
    {
        Director former;
        std::swap(*this, former);
    }
    drainAutoreleasePool();
    Scheduler::getInstance()->reset();
    drainAutoreleasePool();
}

void Director::setDesignSize(Size points) {
    if (points.width <= 0 || frameSize_.width <= 0) return;
    // Rounded to a thousandth, so that a width computed from a whole height gives that height back.
    const double height = static_cast<double>(points.width) * frameSize_.height / frameSize_.width;
    winSize_ = {points.width, std::round(height * 1000) / 1000};
    if (overlay_) overlay_->setContentSize(winSize_);
}

}  // namespace engine
