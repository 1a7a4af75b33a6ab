#pragma once

#include "devserver/world/World.h"

namespace devserver {

/// A player's climb of the trial tower.
struct Trial {
    static constexpr auto kKey = "trial";

    /// The floor to be fought next, and the highest one ever cleared.
    int floor = 1;
    int best = 0;
    int64_t bestAt = 0;
    /// When the running instant trial ends; 0 without one.
    int64_t instantUntil = 0;
};
STORED(Trial, floor, best, bestAt, instantUntil)

namespace trial {

/// Those who have cleared a floor, the best first.
std::vector<Account*> ranking(World& world);

}  // namespace trial
}  // namespace devserver
