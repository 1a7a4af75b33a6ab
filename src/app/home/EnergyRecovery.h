#pragma once

#include <algorithm>
#include <cstdint>

/// Energy as it comes back by itself between two words from the server.
struct EnergyRecovery {
    int energy = 0;
    /// When the last point came back.
    int64_t since = 0;
    /// Seconds until the next one; 0 when energy is full.
    int countdown = 0;

    /// The state at `now`, with one point for each whole `interval` up to the cap.
    constexpr EnergyRecovery at(int64_t now, int cap, int interval) const {
        if (energy >= cap || now < since) return {energy, since, 0};
        const int64_t points = (now - since) / interval;
        const int rest = static_cast<int>((now - since) % interval);
        const int recovered = static_cast<int>(std::min<int64_t>(energy + points, cap));
        return {recovered, now - rest, recovered == cap || rest == 0 ? 0 : interval - rest};
    }

    constexpr bool operator==(const EnergyRecovery&) const = default;
};
