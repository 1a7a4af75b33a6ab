#include "tutorial/GuideMask.h"

namespace {

// Larger than any window, so that every touch outside the holes is the guide's.
constexpr Size kEverywhere{100000, 100000};

}  // namespace

GuideMask* GuideMask::create() {
    return make<GuideMask>();
}

bool GuideMask::init() {
    setMaskSize(kEverywhere);
    setGlobalZOrder(kTouchOrder);
    return true;
}
