// The login scene's side of signing in: guests, stored and typed credentials, and registration.

#include "app/HeroScene.h"
#include "app/LoadingLayer.h"
#include "app/login/AccountForm.h"
#include "core/Configs.h"
#include "core/NetManager.h"
#include "core/PlatformManager.h"
#include "core/ResultCodes.h"
#include "engine/widgets/MessageBox.h"
#include "model/Player.h"
#include "ui/Ui.h"
#include "ui/layout/VLUIView.h"

namespace {

// Compared with `size()`, so it counts bytes: 15 pass and 16 are refused, and a name in letters of
// three bytes has room for five.
constexpr size_t kLongestUserName = 15;

/// A guest's name and password are both the device id.
bool isGuest() {
    return Player::getInstance()->getUserName() == Player::getInstance()->getDeviceId();
}

// Returns false so that a check can show its tip and fail in one statement.
bool refuse(const char* tip) {
    engine::MessageBox::show(Configs::getText(tip));
    return false;
}

}  // namespace

// Also decides who signs in next: the stored account becomes current, or the device id as both
// name and password when nothing could be loaded.
bool HeroScene::checkRegStatus() {
    const std::optional<Credentials> stored = Credentials::load();
    const std::string& device = Player::getInstance()->getDeviceId();
    stored.value_or(Credentials{device, device}).makeCurrent();
    return stored.has_value();
}

void HeroScene::switchAccount() {
    PlatformManager::getInstance()->switchAccount([this] { showLoginLayer(); });
}

void HeroScene::onLogin(const Reply& reply) {
    switch (reply.code()) {
        // Success returns at once; the other codes go on to the lines below the switch, which mark
        // the scene as signed out and undo a typed attempt.
        case Reply::kSuccess: return onSignedIn();
        case results::kUnknownAccount:
            if (isGuest()) {
                // For a guest, an unknown account means that the device id is not registered yet,
                // so this is done without asking; `onRegister` then signs in again.
                sendCommand(commands::kRegister, Credentials::current().userName, Credentials::current().password);
            } else {
                refuse("tip_login_fail");
            }
            break;
        case results::kNoPlayer: createUser(); break;
        default:
            // A start that waits for this sign-in still goes on once a later one succeeds.
            LoadingLayer::getInstance()->hide();
            NetManager::handleErrorMessage(reply.code());
    }
    loggedIn_ = false;
    // A failed sign-in puts back whatever the account held before it, as it was.
    if (fallback_) fallback_->makeCurrent();
    fallback_.reset();
}

void HeroScene::onSignedIn() {
    // The new credentials are confirmed, so the older ones must not come back at a later failure.
    fallback_.reset();
    if (!isGuest()) Credentials::current().store();
    if (shownPanel_ && (shownPanel_ == loginLayer_.get() || shownPanel_ == registerLayer_.get())) cancelInput();
    loggedIn_ = true;
    registered_ = checkRegStatus();
    if (registered_) setLoginUserName();
    // The flag is cleared before the call, so one request to start leads to one start.
    if (std::exchange(startAfterLogin_, false)) menuStartCallback();
}

void HeroScene::setLoginUserName() {
    if (!currentAccountLabel_) {
        currentAccountLabel_ =
            ui::add(this, ui::label("", 12, ui::kBrown), {10, winSize().height - 20}, anchor::kBottomLeft);
    }
    currentAccountLabel_->setString(Configs::getText("ui_cur_account", Player::getInstance()->getUserName()));
}

void HeroScene::showLoginLayer() {
    if (!loginLayer_) {
        loginLayer_ = make<AccountForm>("template_login_input.plist");
        loginLayer_->layout()->addButtonHandler("loginBtn", {this, &HeroScene::loginWithInput});
        loginLayer_->layout()->addButtonHandler("cancelBtn", {this, &HeroScene::cancelInput});
        loginLayer_->layout()->addButtonHandler("regBtn", {this, &HeroScene::showRegisterLayer});
    }
    if (registered_) loginLayer_->fill(Credentials::current());
    showPanel(loginLayer_);
}

void HeroScene::showRegisterLayer() {
    if (!registerLayer_) {
        registerLayer_ = make<AccountForm>("template_reg_input.plist");
        registerLayer_->layout()->addButtonHandler("cancelBtn", {this, &HeroScene::showLoginLayer});
        registerLayer_->layout()->addButtonHandler("regBtn", {this, &HeroScene::registerWithInput});
    }
    showPanel(registerLayer_);
}

void HeroScene::cancelInput() {
    showPanel(menuLayer_);
}

bool HeroScene::accepts(const Credentials& typed, const char* sameAccountTip) const {
    if (!Credentials::isSendable(typed.userName)) return refuse("tip_username_invalid");
    if (!Credentials::isSendable(typed.password)) return refuse("tip_password_invalid");
    // Checked last, and only while signed in: after a failed sign-in the same name may be typed
    // again.
    if (loggedIn_ && typed.userName == Player::getInstance()->getUserName()) return refuse(sameAccountTip);
    return true;
}

void HeroScene::loginWithInput() {
    const Credentials typed = loginLayer_->getTyped();
    if (!accepts(typed, "tip_already_login")) return;
    // An earlier attempt may still be waiting for its answer. Playing as A and trying B, then C,
    // first puts A back, so that A and not the unconfirmed B becomes the fallback.
    restoreFallback();
    fallback_ = Credentials::current();
    typed.makeCurrent();
    PlatformManager::getInstance()->login();
}

void HeroScene::registerWithInput() {
    const Credentials typed = registerLayer_->getTyped();
    if (typed.userName.size() > kLongestUserName) {
        refuse("tip_username_invalid");
        return;
    }
    if (!accepts(typed, "tip_account_exists")) return;
    // A registered player asks for a further account; a guest's request also carries the device
    // id, the name that the guest has gone by so far.
    if (registered_) {
        sendCommand(commands::kRegister, typed.userName, typed.password);
    } else {
        sendCommand(commands::kAlterUserName, typed.userName, typed.password, Player::getInstance()->getDeviceId());
    }
}

void HeroScene::onRegister(const Reply& reply) {
    if (!reply.succeeded()) {
        NetManager::handleErrorMessage(reply.code());
        return;
    }
    if (registerLayer_) registerLayer_->getTyped().makeCurrent();
    restoreFallback();
    PlatformManager::getInstance()->login();
}

// Unlike the failure path of `onLogin`, this does not put back a fallback with an empty name; the
// current credentials then stay. The fallback is dropped either way.
void HeroScene::restoreFallback() {
    if (fallback_ && !fallback_->userName.empty()) fallback_->makeCurrent();
    fallback_.reset();
}
