#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The one source of time. It follows the system until it is frozen; from then on it moves only when advanced, so
/// tests and journeys run faster than real time and the same way twice. Safe to use from any thread.
class Clock {
public:
    Clock() = delete;

    /// Wall time in whole seconds since the Unix epoch.
    static int64_t now();
    static int64_t nowMicroseconds();
    /// Seconds from an arbitrary start; never goes back.
    static double monotonic();
    /// Seconds of processor time that the process has used. A frozen clock counts every advance as processor time.
    static double processorTime();

    /// The calendar fields of a wall time, in the local time zone.
    static std::tm localTime(int64_t unixSeconds = now());

    /// Stops the clock with its wall time at `unixSeconds`.
    static void freeze(int64_t unixSeconds);
    /// Moves a frozen clock on.
    static void advance(double seconds);
    static void followSystem();
};

}  // namespace engine
