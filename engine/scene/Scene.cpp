/*
 * Sets up a scene as a window-sized node whose position ignores its centred anchor point.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(winSize());
}

}  // namespace engine
