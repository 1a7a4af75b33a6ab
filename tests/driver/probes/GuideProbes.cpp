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

}  // namespace
}  // namespace driver
