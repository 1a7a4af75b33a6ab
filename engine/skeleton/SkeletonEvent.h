#pragma once

#include <string>

namespace engine {

enum class SkeletonEventType {
    kStart,     ///< An animation has become its track's current one.
    kEnd,       ///< It is about to leave the track, finished or not.
    kComplete,  ///< It has reached its last key; a looping one does so once a round.
    kEvent,     ///< It has passed a named event.
};

/// A named moment of an animation, such as the instant at which a blow lands.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace engine
