#pragma once

#include <string>

#include "core/EngineTypes.h"

/// The animated sprites with which demons and buildings are decorated. Animations are named by their frames' prefix.
namespace foe_effects {

constexpr float kFrameSeconds = 0.1f;

bool exists(const std::string& animation);
/// Plays the animation once; without frames it takes no time.
Action* animate(const std::string& animation, float frameSeconds = kFrameSeconds);
/// A sprite that repeats the animation, and is empty when that has no frames.
Sprite* looping(const std::string& animation);
/// A sprite that plays the animation and then removes itself.
Sprite* playedOnce(const std::string& animation, float frameSeconds = kFrameSeconds);
/// Adds the effect in place of the host's child with that tag.
void replaceChild(Node* host, Sprite* effect, Point position, int z, int tag);
/// One step left and back.
Action* shudder(float distance);

}  // namespace foe_effects
