/*
 * Maps the result code of a failed command to a campaign notice, with the first matching entry of
 * the list winning.
 */
#include "campaign/Notices.h"

#include "core/NetManager.h"

void showRefusal(int code, std::initializer_list<std::pair<int, const char*>> keys, const char* otherwise) {
    if (code == Reply::kNetworkFailure) {
        NetManager::handleErrorMessage(code);
        return;
    }
    for (const auto& [listed, key] : keys) {
        if (listed == code) return showNotice(key);
    }
    if (otherwise) showNotice(otherwise);
}

void showUncertainRefusal(int code, std::initializer_list<std::pair<int, const char*>> keys, Stake stakes) {
    // Network failure gets no branch of its own here: unless it is listed, it counts as an unknown
    // outcome.
    for (const auto& [listed, key] : keys) {
        if (listed == code) return showNotice(key);
    }
    outcome::reportUnknown(stakes);
}
