// What the tutorial has reached, which the screen shows only as a hand and a dialogue.

#include "tests/driver/Probe.h"
#include "tutorial/Guide.h"

namespace driver {
namespace {

const Probe kGuide("guide", [](const Json&) -> Json {
    return {
        {"guiding", guide::guiding},
        {"phase", guide::number(guide::phase)},
        {"step", guide::phaseStep()},
        {"record", guide::record},
        {"feature", guide::featureGuiding ? guide::number(guide::feature) : -1},
        {"feature_step", guide::featureStep()},
    };
});

// The guides of the missions and of the hero's stars open with no level: this starts one over the running scene, as
// the battle's result does for the others.
const Probe kStartGuide("start_guide", [](const Json& arguments) -> Json {
    return guide::showFeatureGuide(guide::featureNumbered(arguments.at("index").get<int>()));
});

}  // namespace
}  // namespace driver
