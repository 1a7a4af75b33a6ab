#include "core/PlatformManager.h"

#include <charconv>

#include "core/Account.h"
#include "core/NetManager.h"
#include "core/Singleton.h"
#include "core/platform/PlatformManager360.h"
#include "core/platform/PlatformManagerAppStore.h"

namespace {

constexpr int kUidField = 1;
constexpr int kAuthCodeField = 2;
constexpr int kLoginFieldCount = 3;

PlatformManager::Platform selectedPlatform = PlatformManager::kPlatform360;
PlatformManager* overridingPlatform = nullptr;

/// A user id is a positive number that fits an int, written as the server writes numbers: every later command
/// carries it, and one that names nobody would have the game server refuse them all.
bool isUserId(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value > 0 && text.front() != '0';
}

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
    sendCommand(commands::kAuthorize, Account::current().getAuthCode());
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
    int code = reply.code(kLoginFieldCount);
    if (code == Reply::kSuccess && !isUserId(reply.text(kUidField))) code = Reply::kNetworkFailure;
    if (code == Reply::kSuccess) {
        Account::current().setUid(reply.text(kUidField));
        Account::current().setAuthCode(reply.text(kAuthCodeField));
        onSignedIn(reply.text(kUidField));
    }
    // A success that was cut short or names no user must reach the login scene as the failure it is.
    onLogin(code == Reply::kNetworkFailure ? Reply::parse(std::to_string(code)).fields() : reply.fields());
}
