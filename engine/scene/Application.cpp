/*
 * Remembers the application last constructed; destroying an older one leaves a newer one's
 * registration in place.
 */
#include "engine/scene/Application.h"

namespace engine {
namespace {

Application* instance = nullptr;

}  // namespace

Application* Application::getInstance() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this) instance = nullptr;
}

}  // namespace engine
