#include "roster/souls/IllustrationContent.h"

IllustrationContent* IllustrationContent::create() {
    return make<IllustrationContent>();
}

bool IllustrationContent::init() {
    return ContentView::init("illustration");
}
