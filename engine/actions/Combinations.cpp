// Actions made of other actions.

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Motion.h"

namespace engine::act {
namespace {

// As a duration it is not reached at any finite time, and as a count of rounds it is not used up.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// A motion inside a combination, begun when its turn comes.
class Part {
public:
    explicit Part(const Action& action) : motion_(action) {}

    Motion* operator->() const { return motion_.operator->(); }
    bool isOver() const { return state_ == State::kOver; }
    void rewind() { state_ = State::kWaiting; }

    /// Returns true at the end. After a stop, only a part that takes no time is still played.
    bool playTo(Playback& playback, double time) {
        if (playback.stopped && !motion_->isInstant()) return false;
        // Beginning this late lets a part read the node as the parts before it have left it.
        if (std::exchange(state_, State::kPlaying) == State::kWaiting) motion_->begin(*playback.node);
        if (motion_->playTo(playback, time)) state_ = State::kOver;
        return isOver();
    }

    void interrupt(Node& node) {
        // A waiting part has changed nothing yet and a finished one has reached its end, so
        // neither has anything to undo.
        if (state_ == State::kPlaying) motion_->interrupt(node);
    }

private:
    enum class State { kWaiting, kPlaying, kOver };

    InnerMotion motion_;
    State state_ = State::kWaiting;
};

std::vector<Part> partsOf(const std::vector<Action*>& actions) {
    std::vector<Part> parts;
    parts.reserve(actions.size());
    for (const Action* action : actions) {
        // Null entries are dropped, so a caller may pass null for a step that is not wanted.
        if (action) parts.emplace_back(*action);
    }
    return parts;
}

// Plays its steps one after another, handing the time left over by one step to the next within the
// same seek.
class Sequence final : public CopyableMotion<Sequence> {
public:
    // The base is initialised before the member, so the total is taken while `steps` is still
    // full.
    explicit Sequence(std::vector<Part> steps) : CopyableMotion(totalOf(steps)), steps_(std::move(steps)) {}

    void reverse() override {
        std::reverse(steps_.begin(), steps_.end());
        for (Part& step : steps_) step->reverse();
    }

    void begin(Node&) override {
        current_ = 0;
        currentStart_ = 0;
        for (Part& step : steps_) step.rewind();
    }

    void seek(Playback& playback, double time) override {
        // One seek can finish several steps. With steps of 0.2 s and 0.5 s, a seek to 0.3 ends the
        // first, moves currentStart_ to 0.2 and plays the second at 0.1. After a stop, instant
        // steps still run until the first one that takes time.
        for (; current_ < steps_.size(); ++current_) {
            Part& step = steps_[current_];
            // A step may end up to kTimeTolerance early, which would give the next one a slightly
            // negative time.
            if (!step.playTo(playback, std::max(time - currentStart_, 0.0))) return;
            currentStart_ += step->duration();
        }
    }

    void interrupt(Node& node) override {
        // Once the last step is over, current_ equals the size and there is nothing to interrupt.
        if (current_ < steps_.size()) steps_[current_].interrupt(node);
    }

private:
    static double totalOf(const std::vector<Part>& steps) {
        double total = 0;
        for (const Part& step : steps) total += step->duration();
        return total;
    }

    std::vector<Part> steps_;
    size_t current_ = 0;
    double currentStart_ = 0;
};

// Plays its parts side by side from a common start and lasts as long as the longest.
class Spawn final : public CopyableMotion<Spawn> {
public:
    explicit Spawn(std::vector<Part> parts) : CopyableMotion(longestOf(parts)), parts_(std::move(parts)) {}

    void reverse() override {
        for (Part& part : parts_) part->reverse();
    }

    void begin(Node&) override {
        for (Part& part : parts_) part.rewind();
    }

    void seek(Playback& playback, double time) override {
        for (Part& part : parts_) {
            // A shorter part is over before the whole is; playing it again would repeat its final
            // state or its callback at every seek.
            if (!part.isOver()) part.playTo(playback, time);
        }
    }

    void interrupt(Node& node) override {
        for (Part& part : parts_) part.interrupt(node);
    }

private:
    static double longestOf(const std::vector<Part>& parts) {
        double longest = 0;
        for (const Part& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    std::vector<Part> parts_;
};

class Repeat final : public CopyableMotion<Repeat> {
public:
    Repeat(const Action& action, double times)
        : CopyableMotion(action.getMotion().duration() * times), body_(action), times_(times) {}

    void reverse() override { body_->reverse(); }

    void begin(Node&) override {
        rounds_ = 0;
        roundStart_ = 0;
        body_.rewind();
    }

    void seek(Playback& playback, double time) override {
        // A long seek can finish several rounds. With a body of 0.5 s and three rounds, a seek to
        // 1.2 ends two of them and plays the third at 0.2.
        while (rounds_ < times_ && body_.playTo(playback, std::max(time - roundStart_, 0.0))) {
            ++rounds_;
            roundStart_ += body_->duration();
            body_.rewind();
            // An instant body still plays after a stop, so without this line it would go through
            // all its remaining rounds.
            if (playback.stopped) return;
        }
    }

    void interrupt(Node& node) override { body_.interrupt(node); }

private:
    Part body_;
    double times_;
    // A floating-point count, so that it compares directly with an endless times_.
    double rounds_ = 0;
    double roundStart_ = 0;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return makeAction<Sequence>(partsOf(steps));
}

Action* spawn(const std::vector<Action*>& parts) {
    return makeAction<Spawn>(partsOf(parts));
}

Action* repeat(Action* action, int times) {
    return action && times > 0 ? makeAction<Repeat>(*action, times) : delay(0);
}

Action* repeatForever(Action* action) {
    // An instant body ends at whatever time it is given, so endless rounds of it would keep the
    // loop in Repeat::seek from returning. It is played once instead.
    if (!action || action->getMotion().isInstant()) return repeat(action, 1);
    return makeAction<Repeat>(*action, kEndless);
}

}  // namespace engine::act
