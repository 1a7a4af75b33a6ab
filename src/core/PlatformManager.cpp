/*
 * Picks the platform layer and runs its sign-in exchange with the server. `awaitLoginReply`
 * registers `onLoginToServer` for one "login" reply, which fills the current account, calls the
 * `onSignedIn` hook and then passes the fields to the login handler. `authorise` sends the auth
 * code held by that account, so it belongs after a sign-in.
 */
#include "core/PlatformManager.h"

#include "core/Account.h"
#include "core/NetManager.h"
#include "core/Singleton.h"
#include "core/platform/LoginReply.h"
#include "core/platform/PlatformManager360.h"
#include "core/platform/PlatformManagerAppStore.h"

namespace {

PlatformManager::Platform selectedPlatform = PlatformManager::kPlatform360;
PlatformManager* overridingPlatform = nullptr;

}  // namespace

void PlatformManager::selectPlatform(Platform platform) {
    selectedPlatform = platform;
}

int PlatformManager::getPlatform() {
    return selectedPlatform;
}

// Only the bare pointer is kept, so the caller must keep the object alive until it passes null.
void PlatformManager::setOverride(PlatformManager* platform) {
    overridingPlatform = platform;
}

PlatformManager* PlatformManager::getInstance() {
    if (overridingPlatform) return overridingPlatform;
    if (selectedPlatform == kOwnAccounts) return singleton<PlatformManagerAppStore>();
    return singleton<PlatformManager360>();
}

std::string PlatformManager::getServerListConfigName() {
    return "server_list_360";
}

void PlatformManager::setLoginHandler(engine::Ref* target, std::function<void(engine::Array*)> handler) {
    loginTarget_ = target;
    loginHandler_ = std::move(handler);
}

void PlatformManager::authorise() {
    sendCommand(commands::kAuthorize, Account::current().getAuthCode());
}

void PlatformManager::onLogin(engine::Array* fields) {
    // The handler captured its target as a bare pointer; the lock keeps it from running once the
    // target has died.
    if (const auto alive = loginTarget_.lock()) loginHandler_(fields);
}

bool PlatformManager::awaitLoginReply() {
    if (std::exchange(awaitingLogin_, true)) return false;
    onReply(commands::kLogin, this, &PlatformManager::onLoginToServer);
    return true;
}

void PlatformManager::onLoginToServer(const Reply& reply) {
    // Both steps come before `onLogin`, so that a handler can start the next sign-in from within
    // its call.
    stopReplies(commands::kLogin, this);
    awaitingLogin_ = false;
    const LoginReply login = LoginReply::read(reply);
    if (login.code == Reply::kSuccess) {
        Account::current().setUid(login.uid);
        Account::current().setAuthCode(login.authCode);
        onSignedIn(login.uid);
    }
    // A success that was cut short or names no user must reach the login scene as the failure it is.
    onLogin(login.code == Reply::kNetworkFailure ? Reply::parse(std::to_string(login.code)).fields() : reply.fields());
}
