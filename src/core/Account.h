#pragma once

#include <string>

#include "engine/base/Property.h"

/// Who the game speaks for: the name and password that sign in, the user id and auth code that the login server hands
/// back, and this device. `Player` holds it; signing in and every command reach it through `current`.
class Account {
public:
    using Reach = Account& (*)();
    /// Start-up installs the way to the mirror's account, before anything signs in.
    static void install(Reach reach);
    static Account& current();

    PROPERTY(std::string, UserName, userName_);
    PROPERTY(std::string, Password, password_);
    PROPERTY(std::string, Uid, uid_);
    PROPERTY(std::string, AuthCode, authCode_);

    /// The stored id, else the platform's, else a random one that lasts for this run.
    const std::string& getDeviceId();
    void setDeviceId(const std::string& id) { deviceId_ = id; }

private:
    std::string deviceId_;
};
