#pragma once

#include "core/PlatformManager.h"

/// Signs in with the game's own accounts: the player's user name and password.
class PlatformManagerAppStore : public PlatformManager {
public:
    void login() override;
    void switchAccount(const std::function<void()>& showLoginForm) override;
};
