#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// How one scene gives way to the next. Both are on stage while it lasts, and neither gets touches.
struct Transition {
    float duration = 0;
    /// Where the new scene starts, in window sizes from its place.
    Point from;
    /// Whether the old scene is pushed out, or stays where it is and is covered.
    bool pushes = false;

    static Transition slideInFromLeft(float seconds) { return {seconds, {-1, 0}, true}; }
    static Transition slideInFromRight(float seconds) { return {seconds, {1, 0}, true}; }
    static Transition moveInFromLeft(float seconds) { return {seconds, {-1, 0}, false}; }
    static Transition moveInFromRight(float seconds) { return {seconds, {1, 0}, false}; }
};

}  // namespace engine
