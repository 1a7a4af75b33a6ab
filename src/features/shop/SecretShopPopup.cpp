#include "features/shop/SecretShopPopup.h"

SecretShopPopup* SecretShopPopup::create() {
    return nullptr;
}
