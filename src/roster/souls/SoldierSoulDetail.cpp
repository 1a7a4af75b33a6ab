#include "roster/souls/SoldierSoulDetail.h"

SoldierSoulDetail* SoldierSoulDetail::create() {
    return make<SoldierSoulDetail>();
}

bool SoldierSoulDetail::init() {
    return ContentView::init("souldetail");
}

void SoldierSoulDetail::setSoul(Soul*) {}
