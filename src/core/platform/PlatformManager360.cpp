/*
 * Starts sign-in and account switching in the Java SDK and, once the token comes back through
 * `qihoo_login`, sends it to the login server.
 */
#include "core/platform/PlatformManager360.h"

#include "core/NetManager.h"
#include "core/platform/JniHelper.h"
#include "engine/services/JavaBridge.h"

namespace {

constexpr char kSdkClass[] = "com/qihoo/JNIHelper360";

}  // namespace

void PlatformManager360::login() {
    engine::java::callStatic({kSdkClass, "doSdkLogin", "()V"});
}

void PlatformManager360::loginToServer(const std::string& token) {
    // The token goes out only when `awaitLoginReply` returns true.
    if (awaitLoginReply()) sendCommand(commands::kLogin, token);
}

void PlatformManager360::switchAccount(const std::function<void()>& /*showLoginForm*/) {
    // The SDK is asked to switch accounts, so the game's own login form is not used.
    engine::java::callStatic({kSdkClass, "doSdkSwitchAccount", "()V"});
}

void PlatformManager360::onSignedIn(const std::string& uid) {
    setTestinUser(uid);
}
