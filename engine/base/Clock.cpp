/*
 * Answers every question about time from one shared state behind a mutex, either from the system
 * clocks or from a frozen base plus the seconds advanced since. Freezing takes the current
 * readings as that base, and following the system again stores offsets that join the readings up.
 * The monotonic and processor readings therefore run on through both changes, while wall time
 * jumps to the given second and later back to the system's.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

struct Reading {
    double monotonic = 0;
    double processor = 0;
};

struct State {
    std::mutex mutex;
    bool frozen = false;
    int64_t frozenWallSeconds = 0;
    double advanced = 0;
    Reading whenFrozen;
    // What keeps the readings from jumping when a frozen clock follows the system again.
    Reading offset;
};

State state;

Reading systemReading() {
    const std::chrono::duration<double> steady = std::chrono::steady_clock::now().time_since_epoch();
    return {steady.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

// The caller must hold state.mutex; it is not recursive, so locking it again here would be an
// error.
Reading currentReading() {
    if (state.frozen) return {state.whenFrozen.monotonic + state.advanced, state.whenFrozen.processor + state.advanced};
    const Reading system = systemReading();
    return {system.monotonic + state.offset.monotonic, system.processor + state.offset.processor};
}

}  // namespace

int64_t Clock::now() {
    // Takes no lock of its own, because nowMicroseconds takes it.
    return nowMicroseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::nowMicroseconds() {
    const std::lock_guard lock(state.mutex);
    if (state.frozen) {
        // Frozen at second 100 and advanced by 0.25, this gives 100,250,000.
        return state.frozenWallSeconds * kMicrosecondsPerSecond + std::llround(state.advanced * kMicrosecondsPerSecond);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

double Clock::monotonic() {
    const std::lock_guard lock(state.mutex);
    return currentReading().monotonic;
}

double Clock::processorTime() {
    const std::lock_guard lock(state.mutex);
    return currentReading().processor;
}

std::tm Clock::localTime(int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm fields{};
    // Fills the caller's own struct, where std::localtime would share one between threads.
    localtime_r(&time, &fields);
    return fields;
}

void Clock::freeze(int64_t unixSeconds) {
    const std::lock_guard lock(state.mutex);
    // Whole seconds, so that differences between later readings round the same way in every run.
    const Reading reading = currentReading();
    // Rounding up, 12.3 to 13, keeps the monotonic time from going back.
    state.whenFrozen = {std::ceil(reading.monotonic), std::ceil(reading.processor)};
    state.frozenWallSeconds = unixSeconds;
    // Cleared only after the reading above, which includes it when the clock was already frozen.
    state.advanced = 0;
    state.frozen = true;
}

void Clock::advance(double seconds) {
    const std::lock_guard lock(state.mutex);
    // Negative amounts are ignored, since they would turn the clock back.
    if (seconds > 0) state.advanced += seconds;
}

void Clock::followSystem() {
    const std::lock_guard lock(state.mutex);
    const Reading reading = currentReading();
    const Reading system = systemReading();
    // If the frozen reading is 50 and the system's is 42, the offset is 8 and the clock goes on
    // from 50. The reading has to be taken before `frozen` is cleared.
    state.offset = {reading.monotonic - system.monotonic, reading.processor - system.processor};
    state.frozen = false;
}

}  // namespace engine
