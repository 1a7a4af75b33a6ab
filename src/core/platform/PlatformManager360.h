#pragma once

#include "core/PlatformManager.h"

/// Signs in through the Qihoo 360 account SDK on the Java side, which answers through `qihoo_login`.
class PlatformManager360 : public PlatformManager {
public:
    void login() override;
    void loginToServer(const std::string& token) override;
    void switchAccount(const std::function<void()>& showLoginForm) override;

protected:
    void onSignedIn(const std::string& uid) override;
};
