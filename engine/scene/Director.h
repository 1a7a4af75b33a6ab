#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transition.h"

namespace engine {

class Node;
class Renderer;
class Scene;

/// Runs the frames, and keeps the stack of scenes and the window's measures.
class Director {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    static Director* getInstance();

    // Scenes. A change takes effect at the end of the frame. A scene that leaves the stack is cleaned up.

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene, Transition transition = {});
    void pushScene(Scene* scene, Transition transition = {});
    /// The last scene cannot be popped.
    void popScene();
    /// During a transition, the scene that is coming in.
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return outgoing_ != nullptr; }
    /// Whether a transition under way ends in a step of that many seconds.
    bool endsTransitionWithin(float dt) const;
    /// On the clock's monotonic time, when the running scene was first shown alone, or last said that it shows another
    /// screen of its own. What was drawn only before then belongs to an earlier screen, and is let go first.
    double getScreenStart() const { return screenStart_; }
    /// For a scene that swaps what fills it.
    void markNewScreen();
    /// Always on stage, drawn over every scene and touched before it.
    Node* getOverlay();

    // Frames

    /// One frame without drawing: posted tasks, actions, timers, scene changes, then the autorelease pool.
    void step(float dt = kFrameSeconds);
    void draw(Renderer& renderer);
    uint64_t getTotalFrames() const { return frames_; }

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    /// While stopped, `step` does nothing.
    void stopAnimation();
    void startAnimation() { animating_ = true; }

    /// Asks the host to close.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Back to how the process began: no scenes, overlay, actions or timers, and the default measures. Listeners that
    /// belong to no node are kept. Not for use inside a frame.
    void reset();

    // Measures

    /// The drawing surface, in pixels; the host sets it.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }
    /// Fixed width: the width is kept and the height follows from the frame's shape at the time of this call.
    void setDesignSize(Size points);
    /// The window in design points.
    Size getWinSize() const { return winSize_; }
    /// Image pixels to a design point.
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    float getContentScaleFactor() const { return contentScale_; }
    /// Frame pixels to a design point.
    float getPixelsPerPoint() const { return frameSize_.width / winSize_.width; }

private:
    Director() = default;

    void changeScene();
    void advanceTransition(float dt);
    void finishTransition();
    void dismiss(Scene* scene);

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    RefPtr<Node> overlay_;
    Transition nextTransition_;
    Transition transition_;
    float transitionElapsed_ = 0;
    double screenStart_ = 0;
    Size frameSize_{640, 960};
    Size winSize_{320, 480};
    float contentScale_ = 2;
    double interval_ = 1.0 / 60;
    uint64_t frames_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

/// The window in design points.
Size winSize();  // NOLINT(readability-redundant-declaration): also declared with the short names for game code

}  // namespace engine
