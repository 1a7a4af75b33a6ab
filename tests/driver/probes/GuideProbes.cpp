// What the tutorial has reached, which the screen shows only as a hand and a dialogue.

#include "tests/driver/Probe.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuidePhase.h"

namespace driver {
namespace {

const Probe kGuide("guide", [](const Json&) -> Json {
    const GuideManager* guides = GuideManager::getInstance();
    return {
        {"guiding", GuideManager::guiding},
        {"phase", GuideManager::phase},
        {"step", guides->phaseNode ? guides->phaseNode->step : 0},
        {"record", GuideManager::record},
        {"feature", GuideManager::funcGuiding ? GuideManager::funcGuideId : -1},
        {"feature_step", GuideManager::funcStep()},
    };
});

// The guides of the missions and of the hero's stars open with no level: this starts one over the running scene, as
// the battle's result does for the others.
const Probe kStartGuide("start_guide", [](const Json& arguments) -> Json {
    GuideManager* guides = GuideManager::getInstance();
    if (!guides->getFuncGuide(arguments.at("index").get<int>())) return false;
    guides->showFunc();
    return true;
});

}  // namespace
}  // namespace driver
