#include "features/mail/SendMessagePopup.h"

#include "core/NetManager.h"
#include "core/Utils.h"
#include "features/Failure.h"
#include "features/mail/MailText.h"
#include "ui/Ui.h"
#include "ui/text/VLTextField.h"

namespace {
constexpr Size kBox{256, 160};
constexpr int kFieldTag = 100;
constexpr int kButtonPriority = -1002;
}  // namespace

SendMessagePopup* SendMessagePopup::create() {
    return make<SendMessagePopup>();
}

bool SendMessagePopup::init() {
    setPosition(winSize().width / 2 - kBox.width / 2, winSize().height / 2 + 50);
    ui::add(this, ui::nineSlice("ui_scale9_bg.png", {0, 0, 143, 69}, {9, 9, 125, 51}, kBox), {0, 0},
            anchor::kBottomLeft);
    ui::add(this, ui::nineSlice("ui_scale9_decorate.png", {0, 0, 30, 25}, {6, 6, 18, 13}, {200, 80}), {128, 97},
            anchor::kCenter);
    textField_ = VLTextField::createWithPlaceHolder("", {194, 75}, HAlign::kLeft, kFieldFont, 14);
    textField_->setTextColor(color::kWhite);
    ui::add(this, ui::named(textField_.get(), "messageField"), {33, 55}, kFieldTag, kFieldTag);

    FixedButton* send = FixedButton::createSmall(Configs::getText("ui_send"), {this, &SendMessagePopup::sendMessage});
    FixedButton* cancel = FixedButton::createSmall(Configs::getText("ui_cancel"), {this, &SendMessagePopup::close});
    for (FixedButton* button : {send, cancel}) button->setTouchPriority(kButtonPriority);
    ui::add(this, send, {78, 40});
    ui::add(this, cancel, {178, 40});
    onReply(commands::kSendMail, this, &SendMessagePopup::onSendMessage);
    return true;
}

void SendMessagePopup::onEnter() {
    Layer::onEnter();  // NOLINT(bugprone-parent-virtual-call): no pop-in, and a tap never closes it
    enabled_ = true;
}

void SendMessagePopup::sendMessage() {
    // The field keeps what was typed, so that a refused text can be mended.
    std::string text = textField_->getString();
    if (!Utils::simpleCharEncode(text)) return;
    if (!mail_text::fitsMessage(text)) return showTip("tip_mail_length_limit");
    sendCommand(commands::kSendMail, toUid_, text);
}

// Only a success closes the form; otherwise the text stays for another try.
void SendMessagePopup::onSendMessage(const Reply& reply) {
    if (!reply.succeeded()) {
        // The mail goes to another player's box: nothing of this account is at stake, so no reload is asked for.
        showFailure(reply.code(), "tip_send_message_fail");
        return;
    }
    close();
    showTip("ui_send_message_success");
}

void SendMessagePopup::close() {
    Popup::close();
}
