// What the game keeps beside its screens.

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "tests/driver/Probe.h"

namespace driver {
namespace {

using namespace engine;

const Probe kSetting("setting", [](const Json& arguments) {
    const std::string key = arguments.at("key");
    return settings::contains(key) ? Json(settings::getString(key)) : Json();
});

const Probe kMusic("music", [](const Json&) -> Json { return audio::currentMusic(); });

// For leak checks: equal before and after a round trip through a screen.
const Probe kCounts("counts", [](const Json&) -> Json {
    return {{"objects", Ref::liveCount()},
            {"listeners", EventDispatcher::getInstance()->getListenerCount()},
            {"timers", Scheduler::getInstance()->getTimerCount()}};
});

}  // namespace
}  // namespace driver
