#include "core/platform/PlatformManagerAppStore.h"

#include "core/NetManager.h"
#include "model/Player.h"

void PlatformManagerAppStore::login() {
    if (awaitLoginReply()) {
        sendCommand(commands::kLogin, Player::getInstance()->getUserName(), Player::getInstance()->getPassword());
    }
}

void PlatformManagerAppStore::switchAccount(const std::function<void()>& showLoginForm) {
    if (showLoginForm) showLoginForm();
}
