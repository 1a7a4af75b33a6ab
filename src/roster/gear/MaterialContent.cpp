#include "roster/gear/MaterialContent.h"

MaterialContent* MaterialContent::create() {
    return make<MaterialContent>();
}

bool MaterialContent::init() {
    return ContentView::init("material");
}
