/*
 * Keeps timers in one list, in the order they were made, beside an index by target address that
 * serves lookups. Cancelling a timer takes it out of the index but only marks it in the list; a
 * sweep frees it later, so callbacks can schedule and unschedule while an update walks the list.
 * Each update starts a new frame number, steps the actions, advances the timers and then sweeps.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Timer {
    const void* address;
    TimerKey key;
    // Shared, so that scheduling again from inside the callback cannot destroy it while it runs.
    std::shared_ptr<const Callback<float>> callback;
    Timing timing;
    uint64_t frameMade;
    WeakPtr<Ref> owner;
    // Tells a target that was never a Ref from a Ref that has died, as the weak pointer is empty
    // in both cases.
    bool owned;
    const Node* waitsFor;
    double elapsed = 0;
    bool cancelled = false;

    bool isOrphaned() const { return owned && !owner; }
    // The orphan test must come before waitsFor is read: that pointer refers to the owner itself
    // and dangles once the owner is gone.
    bool canRun() const { return !cancelled && !isOrphaned() && (!waitsFor || waitsFor->isNodeActive()); }
    bool repeatsForever() const { return timing.times == Timing::kForever; }
    float nextWait() const { return timing.delay >= 0 ? timing.delay : timing.interval; }
};

}  // namespace

struct Scheduler::State {
    std::vector<std::unique_ptr<Timer>> timers;
    std::unordered_multimap<const void*, Timer*> byTarget;  // Only those not cancelled.
    uint64_t frame = 0;
    bool hasCancelled = false;

    Timer* find(const void* address, const TimerKey& key) const {
        const auto [first, last] = byTarget.equal_range(address);
        // An orphan's address may since have gone to a new object.
        const auto found = std::find_if(
            first, last, [&](auto& entry) { return entry.second->key == key && !entry.second->isOrphaned(); });
        return found == last ? nullptr : found->second;
    }

    void cancel(Timer& timer) {
        // A second cancel must stop here, because the timer has already left the index and there
        // would be no entry to erase.
        if (std::exchange(timer.cancelled, true)) return;
        const auto [first, last] = byTarget.equal_range(timer.address);
        byTarget.erase(std::find_if(first, last, [&](auto& entry) { return entry.second == &timer; }));
        hasCancelled = true;
    }

    void advance(Timer& timer, float dt) {
        if (timer.isOrphaned()) cancel(timer);
        // A timer made by an action or callback during this update is reached by the same walk,
        // and waits for the next frame.
        if (timer.frameMade == frame || !timer.canRun()) return;

        const RefPtr<Ref> owner = timer.owner.lock();
        timer.elapsed += dt;
        // With an interval of 0.1 and a dt of 0.25 this calls back twice and keeps 0.05. Each
        // round asks canRun again, since the callback may have cancelled the timer or paused its
        // node.
        while (timer.canRun() && timer.elapsed + kTimeTolerance >= timer.nextWait()) {
            const float wait = timer.nextWait();
            timer.timing.delay = -1;
            // An interval of zero would always be due again and keep the loop running, so such a
            // timer drops its remainder and returns after one call.
            const bool onceAFrame = timer.timing.interval <= kTimeTolerance;
            timer.elapsed = onceAFrame ? 0 : timer.elapsed - wait;
            // Ended before the call, so that the last call can schedule the same key anew.
            if (!timer.repeatsForever() && --timer.timing.times == 0) cancel(timer);

            const auto callback = timer.callback;
            (*callback)(wait > 0 ? wait : dt);
            if (onceAFrame) return;
        }
    }

    void sweep() {
        // The flag is cleared first, so timers cancelled while the ended ones are destroyed are
        // left for the next sweep.
        if (!std::exchange(hasCancelled, false)) return;
        // Destroying a callback can release objects that use the scheduler, so the list is put in order first.
        std::vector<std::unique_ptr<Timer>> ended;
        for (auto& timer : timers) {
            if (timer->cancelled) ended.push_back(std::move(timer));
        }
        std::erase(timers, nullptr);
    }
};

Scheduler* Scheduler::getInstance() {
    // Never destroyed: nodes held by other singletons unschedule themselves as the process exits.
    static auto* instance = new Scheduler;
    return instance;
}

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerTarget target, TimerKey key, Callback<float> callback, Timing timing) {
    auto shared = std::make_shared<const Callback<float>>(std::move(callback));
    if (Timer* existing = state_->find(target.address, key)) {
        // A repeating timer that stays repeating is changed in place, keeping its position in the
        // firing order. The new delay and runsOffStage are not taken over. Any other combination
        // cancels the old timer and appends a new one.
        if (existing->repeatsForever() && timing.times == Timing::kForever) {
            existing->timing.interval = timing.interval;
            // Time gathered under a long interval must not come out as a burst of short ones.
            existing->elapsed = std::min<double>(existing->elapsed, existing->nextWait());
            existing->callback = std::move(shared);
            return;
        }
        state_->cancel(*existing);
    }
    // Zero calls leaves nothing to add, but a timer with the same key has been cancelled by now.
    if (timing.times <= 0 && timing.times != Timing::kForever) return;

    state_->timers.push_back(std::make_unique<Timer>(Timer{
        .address = target.address,
        .key = std::move(key),
        .callback = std::move(shared),
        .timing = timing,
        .frameMade = state_->frame,
        .owner = target.ref,
        .owned = target.ref != nullptr,
        .waitsFor = timing.runsOffStage ? nullptr : dynamic_cast<const Node*>(target.ref),
    }));
    // The index can hold a plain pointer because the timer is allocated on its own and does not
    // move when the list grows.
    state_->byTarget.emplace(target.address, state_->timers.back().get());
}

void Scheduler::unschedule(TimerTarget target, const TimerKey& key) {
    if (Timer* timer = state_->find(target.address, key)) state_->cancel(*timer);
}

void Scheduler::unscheduleAll(TimerTarget target) {
    auto& byTarget = state_->byTarget;
    // Looks the address up afresh each round, because cancel erases the entry just found.
    for (auto entry = byTarget.find(target.address); entry != byTarget.end(); entry = byTarget.find(target.address)) {
        state_->cancel(*entry->second);
    }
}

bool Scheduler::isScheduled(TimerTarget target, const TimerKey& key) const {
    return state_->find(target.address, key) != nullptr;
}

void Scheduler::update(float dt) {
    ++state_->frame;
    ActionManager::getInstance().update(dt);
    // By index, because callbacks add timers.
    for (size_t i = 0; i < state_->timers.size(); ++i) state_->advance(*state_->timers[i], dt);
    state_->sweep();
}

void Scheduler::reset() {
    ActionManager::getInstance().reset();
    for (const auto& timer : state_->timers) state_->cancel(*timer);
    state_->sweep();
}

size_t Scheduler::getTimerCount() const {
    // Orphans stay indexed until an update reaches them, so they are filtered out of the count.
    const auto& live = state_->byTarget;
    return std::count_if(live.begin(), live.end(), [](auto& entry) { return !entry.second->isOrphaned(); });
}

}  // namespace engine
