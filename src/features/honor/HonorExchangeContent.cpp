#include "features/honor/HonorExchangeContent.h"

HonorExchangeContent* HonorExchangeContent::create() {
    return make<HonorExchangeContent>();
}

bool HonorExchangeContent::init() {
    return ContentView::init("honorexchange");
}
