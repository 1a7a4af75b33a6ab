#include "roster/gear/GearContent.h"

GearContent* GearContent::create() {
    return make<GearContent>();
}

bool GearContent::init() {
    return ContentView::init("gear");
}
