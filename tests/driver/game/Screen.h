#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace driver {

/// A node that is not hidden, and what the player can see of it.
struct Sight {
    engine::Node* node = nullptr;
    /// What the window and the clipping ancestors leave of the node, in world points. A node without an extent of its
    /// own, such as a menu, has that of its contents.
    engine::Rect box;
    /// False when nothing is left, or the node is transparent.
    bool inView = false;
    std::string text;
    std::string image;
};

/// Everything on stage, back to front. Valid until the next frame.
std::vector<Sight> lookAtScreen();

/// The name of an object's class, without its namespace.
const std::string& className(const engine::Ref& object);

/// The front-most node of a class that is on stage and not hidden; null when there is none.
template <class T>
T* findOnScreen() {
    T* found = nullptr;
    for (const Sight& sight : lookAtScreen()) {
        if (auto* node = dynamic_cast<T*>(sight.node)) found = node;
    }
    return found;
}

}  // namespace driver
