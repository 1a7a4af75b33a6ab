// Waiting, calling, and switching a node's visibility.

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Does nothing itself; its duration is what holds back the next step of a sequence.
class Delay final : public CopyableMotion<Delay> {
public:
    explicit Delay(float duration) : CopyableMotion(duration) {}

    void seek(Playback&, double) override {}
};

class Call final : public CopyableMotion<Call> {
public:
    // A duration of 0 makes the call instant, so a combination still makes it after playback has
    // stopped.
    explicit Call(Callback<Node*> callback) : CopyableMotion(0), callback_(std::move(callback)) {}

    void seek(Playback& playback, double) override { callback_(playback.node); }

private:
    Callback<Node*> callback_;
};

class SetVisible final : public CopyableMotion<SetVisible> {
public:
    explicit SetVisible(bool visible) : CopyableMotion(0), visible_(visible) {}

    // Showing and hiding are each other's opposites.
    void reverse() override { visible_ = !visible_; }
    void seek(Playback& playback, double) override { playback.node->setVisible(visible_); }

private:
    bool visible_;
};

class Blink final : public CopyableMotion<Blink> {
public:
    Blink(float duration, int blinks) : CopyableMotion(duration), blinks_(blinks) {}

    void begin(Node& node) override { wasVisible_ = node.isVisible(); }
    // A stop can fall in a hidden phase, so the visibility found at the beginning is put back.
    void interrupt(Node& node) override { node.setVisible(wasVisible_); }

    void seek(Playback& playback, double time) override {
        // The phase runs from 0 to 1 within each blink, hidden up to 0.5 and visible after it.
        // With 2 blinks, a fraction of 0.2 gives phase 0.4, hidden, and 0.4 gives 0.8, visible.
        const float phase = std::fmod(fraction(time) * static_cast<float>(blinks_), 1.0f);
        // The end restores what `begin` found, so a node that was hidden does not stay visible.
        // Without a positive number of blinks nothing changes at all.
        playback.node->setVisible(isOverAt(time) || blinks_ <= 0 ? wasVisible_ : phase > 0.5f);
    }

private:
    int blinks_;
    bool wasVisible_ = true;
};

}  // namespace

Action* delay(float duration) {
    return makeAction<Delay>(duration);
}

Action* call(Task task) {
    return makeAction<Call>(std::move(task));
}

Action* after(float duration, Task task) {
    return sequence(delay(duration), call(std::move(task)));
}

Action* removeSelf(bool cleanup) {
    return call([cleanup](Node* node) { node->removeFromParent(cleanup); });
}

Action* show() {
    return makeAction<SetVisible>(true);
}

Action* hide() {
    return makeAction<SetVisible>(false);
}

Action* blink(float duration, int blinks) {
    return makeAction<Blink>(duration, blinks);
}

}  // namespace engine::act
