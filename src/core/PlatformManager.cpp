#include "core/PlatformManager.h"

#include "core/NetManager.h"
#include "core/Singleton.h"
#include "core/platform/PlatformManager360.h"
#include "core/platform/PlatformManagerAppStore.h"
#include "model/Player.h"

namespace {

constexpr int kUidField = 1;
constexpr int kAuthCodeField = 2;
constexpr int kLoginFieldCount = 3;

PlatformManager::Platform selectedPlatform = PlatformManager::kPlatform360;
PlatformManager* overridingPlatform = nullptr;

}  // namespace

void PlatformManager::selectPlatform(Platform platform) {
    selectedPlatform = platform;
}

int PlatformManager::getPlatform() {
    return selectedPlatform;
}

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
    sendCommand(commands::kAuthorize, Player::getInstance()->getAuthCode());
}

void PlatformManager::onLogin(engine::Array* fields) {
    if (const auto alive = loginTarget_.lock()) loginHandler_(fields);
}

bool PlatformManager::awaitLoginReply() {
    if (std::exchange(awaitingLogin_, true)) return false;
    onReply(commands::kLogin, this, &PlatformManager::onLoginToServer);
    return true;
}

void PlatformManager::onLoginToServer(const Reply& reply) {
    stopReplies(commands::kLogin, this);
    awaitingLogin_ = false;
    const int code = reply.code(kLoginFieldCount);
    if (code == Reply::kSuccess) {
        Player::getInstance()->setUid(reply.text(kUidField));
        Player::getInstance()->setAuthCode(reply.text(kAuthCodeField));
        onSignedIn(reply.text(kUidField));
    }
    // A success that was cut short must reach the login scene as the failure it is.
    onLogin(code == Reply::kNetworkFailure ? Reply::parse(std::to_string(code)).fields() : reply.fields());
}
