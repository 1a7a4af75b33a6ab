#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a screen's tree, as large as the window. It can be shown again after it has left.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace engine
