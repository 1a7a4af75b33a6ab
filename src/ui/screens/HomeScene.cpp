/*
 * Keeps one function pointer through which the home scene is reached; `install` must set it before
 * the first `get`, which otherwise logs an error and aborts.
 */
#include "ui/screens/HomeScene.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

HomeScene::Reach reachHome = nullptr;

}  // namespace

HomeScene* HomeScene::get() {
    if (!reachHome) {
        engine::log::error("home", "The home scene was asked for before start-up installed the way to it.");
        std::abort();
    }
    return reachHome();
}

void HomeScene::install(Reach reach) {
    reachHome = reach;
}
