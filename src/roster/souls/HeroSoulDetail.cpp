#include "roster/souls/HeroSoulDetail.h"

HeroSoulDetail* HeroSoulDetail::create() {
    return make<HeroSoulDetail>();
}

bool HeroSoulDetail::init() {
    return ContentView::init("souldetail");
}

void HeroSoulDetail::setSoul(Soul*) {}
