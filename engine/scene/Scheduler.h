#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {

/// Names one timer of a target: a member function, or any text for a timer that calls a lambda.
class TimerKey {
public:
    template <class Member, std::enable_if_t<std::is_member_function_pointer_v<Member>, int> = 0>
    TimerKey(Member member) {
        static_assert(sizeof member <= sizeof member_);
        std::memcpy(member_.data(), &member, sizeof member);
    }
    TimerKey(const char* name) : name_(name) {}
    TimerKey(std::string name) : name_(std::move(name)) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> member_{};
    std::string name_;
};

/// Whose timer it is. A Ref's timers end with it and keep it alive while they run; any other object must
/// unschedule itself before it dies.
struct TimerTarget {
    template <class T>
    TimerTarget(T* object) : address(object) {
        if constexpr (std::is_base_of_v<Ref, T>) address = ref = const_cast<std::remove_const_t<T>*>(object);
    }

    const void* address;
    Ref* ref = nullptr;
};

/// When a timer fires. An interval of 0 means once every frame.
struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;
    /// How many calls there are in all.
    int times = kForever;
    /// The wait before the first call; one interval when negative.
    float delay = -1;
    /// A node's timers wait while it is off stage or paused, unless this is set.
    bool runsOffStage = false;

    static Timing once(float delay) { return {0, 1, delay > 0 ? delay : 0}; }
};

/// Timers on any object, fired in the order they were made. Nodes have shorter forms of these calls.
///
/// Intervals carry their remainder and may fire several times in a frame. A timer never fires in the frame that made
/// it. Scheduling a key again changes a repeating timer's interval, and restarts a pending one-shot.
/// A member may take the elapsed seconds as a `float`, or nothing.
class Scheduler {
public:
    static Scheduler* getInstance();

    template <class T, class Member>
    void schedule(T* target, Member member, float interval = 0) {
        schedule(target, member, Timing{interval});
    }
    template <class T, class Member>
    void schedule(T* target, Member member, Timing timing) {
        schedule(target, member, {target, member}, timing);
    }
    template <class T, class Member>
    void scheduleOnce(T* target, Member member, float delay) {
        schedule(target, member, Timing::once(delay));
    }
    void schedule(TimerTarget target, TimerKey key, Callback<float> callback, Timing timing);

    void unschedule(TimerTarget target, const TimerKey& key);
    void unscheduleAll(TimerTarget target);
    bool isScheduled(TimerTarget target, const TimerKey& key) const;

    /// Steps the actions and then fires the timers that are due. The director calls this once a frame.
    void update(float dt);
    /// Drops every timer and action.
    void reset();
    size_t getTimerCount() const;

private:
    struct State;

    Scheduler();
    ~Scheduler();

    std::unique_ptr<State> state_;
};

}  // namespace engine
