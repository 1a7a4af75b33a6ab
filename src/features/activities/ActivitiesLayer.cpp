#include "features/activities/ActivitiesLayer.h"

ActivitiesLayer* ActivitiesLayer::create() {
    return engine::make<ActivitiesLayer>();
}

void ActivitiesLayer::showActs(int) {}
