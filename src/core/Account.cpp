/*
 * Hands out the one account through a function that start-up installs, and finds the device id
 * when it is first asked for. `install` has to run before `current`, which otherwise logs an error
 * and aborts the process.
 */
#include "core/Account.h"

#include <cstdlib>

#include "core/Utils.h"
#include "core/platform/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/services/Settings.h"

namespace {

constexpr char kDeviceIdKey[] = "QOVRDeviceId";

Account::Reach reachAccount = nullptr;

std::string findDeviceId() {
    std::string id = engine::settings::getString(kDeviceIdKey);
    if (id.empty()) {
        id = getAndroidUUID();
        engine::settings::setString(kDeviceIdKey, id);
    }
    // A random id is not stored, so that the platform is asked again on the next run.
    return id.empty() ? Utils::getRandomUUID() : id;
}

}  // namespace

void Account::install(Reach reach) {
    reachAccount = reach;
}

Account& Account::current() {
    if (!reachAccount) {
        engine::log::error("account", "The account was asked for before start-up installed the way to it.");
        std::abort();
    }
    return reachAccount();
}

const std::string& Account::getDeviceId() {
    // An empty member means not looked up yet, so an id given to `setDeviceId` earlier wins over
    // the stored one.
    if (deviceId_.empty()) deviceId_ = findDeviceId();
    return deviceId_;
}
