#include "features/shop/ShopContent.h"

ShopContent* ShopContent::create() {
    return make<ShopContent>();
}

bool ShopContent::init() {
    return ContentView::init("shop");
}

void ShopContent::showBusinessman() {}
