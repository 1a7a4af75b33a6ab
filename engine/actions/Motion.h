#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

class Node;

/// Times this close count as equal, so that 24 frames of 1/60 s are 0.4 s whichever way the floats were rounded.
inline constexpr double kTimeTolerance = 1e-5;

/// What a motion is played on.
struct Playback {
    Node* node = nullptr;
    /// Can become true inside any callback.
    bool stopped = false;
};

/// The working part of an action. An action keeps one as a pattern, and every run plays its own copy.
class Motion {
public:
    virtual ~Motion() = default;

    double duration() const { return duration_; }
    bool isInstant() const { return duration_ <= kTimeTolerance; }
    bool isOverAt(double time) const { return time + kTimeTolerance >= duration_; }

    virtual std::unique_ptr<Motion> clone() const = 0;
    /// Turns a motion that has not begun into its opposite.
    virtual void reverse() {}

    /// Called before the first `seek`, and again for each repetition.
    virtual void begin(Node&) {}
    /// Shows the state at `time` seconds from the beginning. The last call passes exactly the duration; an ease may
    /// pass times a little outside the range.
    virtual void seek(Playback& playback, double time) = 0;
    /// Called when the motion is stopped between `begin` and its end.
    virtual void interrupt(Node&) {}

    /// Seeks to `time`, or to the end if that is reached, which is then reported.
    bool playTo(Playback& playback, double time) {
        const bool over = isOverAt(time);
        seek(playback, over ? duration_ : time);
        return over;
    }

protected:
    explicit Motion(double duration) : duration_(duration > 0 ? duration : 0) {}

    /// The part of the duration that has passed at `time`.
    float fraction(double time) const { return duration_ > 0 ? static_cast<float>(time / duration_) : 1; }

private:
    double duration_;
};

/// Gives a motion its `clone`.
template <class Derived>
class CopyableMotion : public Motion {
public:
    std::unique_ptr<Motion> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    explicit CopyableMotion(double duration) : Motion(duration) {}
};

/// A motion inside another, which is copied along with it.
class InnerMotion {
public:
    explicit InnerMotion(const Action& action) : motion_(action.getMotion().clone()) {}
    InnerMotion(const InnerMotion& other) : motion_(other.motion_->clone()) {}
    InnerMotion(InnerMotion&&) = default;
    InnerMotion& operator=(InnerMotion&&) = default;

    Motion* operator->() const { return motion_.get(); }

private:
    std::unique_ptr<Motion> motion_;
};

template <class M, class... Args>
Action* makeAction(Args&&... args) {
    return construct<Action>(std::make_unique<M>(std::forward<Args>(args)...));
}

}  // namespace engine
