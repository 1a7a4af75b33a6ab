#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace driver {

using Json = nlohmann::json;

/// A function that runs in the game's process, between two frames, when a journey calls `probe.NAME{...}`:
///
///     const Probe kGold("gold", [](const Json&) -> Json { return Player::getInstance()->getGold(); });
///
/// What it throws fails the journey.
class Probe {
public:
    using Function = std::function<Json(const Json& arguments)>;

    Probe(const std::string& name, Function function);

    /// Throws when there is no such probe.
    static Json run(const std::string& name, const Json& arguments);
};

/// Journeys give places in the 320 × 480 design area, which lies in the middle of the window.
engine::Point toDesignArea(engine::Point world);
engine::Point toWorld(engine::Point inDesignArea);

/// A world point as the `{x, y}` table that `tap` and `swipe` take.
Json place(engine::Point world);

}  // namespace driver
