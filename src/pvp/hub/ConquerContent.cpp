#include "pvp/hub/ConquerContent.h"

ConquerContent* ConquerContent::create() {
    return make<ConquerContent>();
}

bool ConquerContent::init() {
    return ContentView::init("conquer");
}
