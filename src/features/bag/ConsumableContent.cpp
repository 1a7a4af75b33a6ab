#include "features/bag/ConsumableContent.h"

ConsumableContent* ConsumableContent::create() {
    return make<ConsumableContent>();
}

bool ConsumableContent::init() {
    return ContentView::init("consumable");
}
