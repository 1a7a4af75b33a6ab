/*
 * Logs in with the name and password held by the current account, and leaves switching accounts to
 * the caller's form.
 */
#include "core/platform/PlatformManagerAppStore.h"

#include "core/Account.h"
#include "core/NetManager.h"

void PlatformManagerAppStore::login() {
    if (awaitLoginReply()) {
        sendCommand(commands::kLogin, Account::current().getUserName(), Account::current().getPassword());
    }
}

void PlatformManagerAppStore::switchAccount(const std::function<void()>& showLoginForm) {
    if (showLoginForm) showLoginForm();
}
