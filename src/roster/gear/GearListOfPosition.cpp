#include "roster/gear/GearListOfPosition.h"

GearListOfPosition* GearListOfPosition::create(int, int64_t) {
    return make<GearListOfPosition>(0.f);
}
