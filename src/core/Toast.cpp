/*
 * Shows a toast on the running scene and remembers the last one of each slot, so that the next can
 * replace it.
 */
#include "core/Toast.h"

#include <map>

#include "core/MessageLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kToastZ = 1000;

}  // namespace

void showMessage(const std::string& text, std::string_view slot) {
    static std::map<std::string, WeakPtr<MessageLayer>> lastToasts;

    WeakPtr<MessageLayer>& toast = lastToasts[std::string(slot)];
    // The weak pointer tests false once its toast is gone.
    if (toast) toast->removeFromParent();
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        toast = MessageLayer::create(text);
        scene->addChild(toast, kToastZ);
    }
}
