#include "roster/gear/GearInfo.h"

GearInfo* GearInfo::create(Gear*, bool) {
    return make<GearInfo>(0.f);
}
