#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

struct State {
    std::mutex mutex;
    bool frozen = false;
    int64_t frozenWallSeconds = 0;
    double advanced = 0;
    double processorWhenFrozen = 0;
    // What keeps the reading from jumping when a frozen clock follows the system again.
    double processorOffset = 0;
};

State state;

double systemProcessorTime() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double currentProcessorTime() {
    if (state.frozen) return state.processorWhenFrozen + state.advanced;
    return systemProcessorTime() + state.processorOffset;
}

}  // namespace

int64_t Clock::now() {
    return nowMicroseconds() / kMicrosecondsPerSecond;
}

int64_t Clock::nowMicroseconds() {
    const std::lock_guard lock(state.mutex);
    if (state.frozen) {
        return state.frozenWallSeconds * kMicrosecondsPerSecond + std::llround(state.advanced * kMicrosecondsPerSecond);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

double Clock::processorTime() {
    const std::lock_guard lock(state.mutex);
    return currentProcessorTime();
}

std::tm Clock::localTime(int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

void Clock::freeze(int64_t unixSeconds) {
    const std::lock_guard lock(state.mutex);
    // Whole seconds, so that differences between later readings round the same way in every run.
    state.processorWhenFrozen = std::ceil(currentProcessorTime());
    state.frozenWallSeconds = unixSeconds;
    state.advanced = 0;
    state.frozen = true;
}

void Clock::advance(double seconds) {
    const std::lock_guard lock(state.mutex);
    if (seconds > 0) state.advanced += seconds;
}

void Clock::followSystem() {
    const std::lock_guard lock(state.mutex);
    state.processorOffset = currentProcessorTime() - systemProcessorTime();
    state.frozen = false;
}

}  // namespace engine
