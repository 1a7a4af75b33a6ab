/*
 * Fills an invitation with a random line and turns its confirm button into an event that sends the
 * player on to the secret shop; the close button closes it with no event.
 */
#include "features/shop/SecretShopPopup.h"

#include "core/TextConfigs.h"
#include "ui/Ui.h"

SecretShopPopup* SecretShopPopup::create() {
    return make<SecretShopPopup>();
}

bool SecretShopPopup::init() {
    layout_ = VLUIView::load("template_go_to_secret_shop.plist");
    layout_->setText("option", TextConfigs::getRandSecretShopOption());
    layout_->addMenuHandlers("closeBtn", {this, &Popup::close});
    layout_->addButtonHandler("confirmBtn", {this, &SecretShopPopup::onConfirmBtnClicked});
    ui::add(this, layout_.get(), {(winSize().width - ui::kDesignSize.width) * 0.5f, 0});
    return true;
}

void SecretShopPopup::onConfirmBtnClicked() {
    // Registered before close(), so that the handler is in place when the popup closes.
    onClose({this, &SecretShopPopup::goToSecretShop});
    close();
}

void SecretShopPopup::goToSecretShop() {
    dispatch(events::kShowSecretShop);
}
