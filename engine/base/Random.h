#pragma once

#include <cstdint>

namespace engine {

/// The process-wide 48-bit generator; it gives the sequence of POSIX `lrand48`. Main thread only.
class Random {
public:
    Random() = delete;

    /// Restarts the sequence, from the pinned seed if there is one.
    static void seed(int64_t value);
    /// Seeds now, and makes every later `seed` use this value too, so that seeding from the time is repeatable.
    static void pin(int64_t value);
    static void unpin();

    /// The next draw, in [0, 2^31). Each function below uses exactly one.
    static int next();
    /// draw / 2^31, in [0, 1).
    static float unit();
    /// `unit` × 100.
    static float percent();
    /// In [low, high).
    static float between(float low, float high);
    /// The integer part of count × draw / 2^31; 0 when count is not positive.
    static int index(int count);
    /// The draw modulo count; 0 when count is not positive.
    static int modulo(int count);
};

}  // namespace engine
