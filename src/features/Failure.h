#pragma once

#include <string>

#include "core/Configs.h"
#include "core/NetManager.h"
#include "core/Toast.h"
#include "model/UnknownOutcome.h"

/// Shows the common text of a failure code when the text table has one, and else the screen's own text, so that a
/// code that nobody described never shows as a raw key.
inline void showFailure(int code, const char* fallbackKey, std::string_view slot = toastSlotOf(__builtin_FILE())) {
    const std::string key = "error_msg_" + std::to_string(code);
    if (Configs::getText(key) != key) {
        NetManager::handleErrorMessage(code);
    } else {
        showMessage(Configs::getText(fallbackKey), slot);
    }
}

/// The failure of a command that changes the account: a refusal that the screen names is shown as above, and any other
/// failure is an outcome that is unknown (`outcome::settleUnknown`).
inline void showRefusalOrLoss(int code, std::initializer_list<int> refusals, const char* fallbackKey, Stake stakes,
                              std::string_view slot = toastSlotOf(__builtin_FILE())) {
    if (!outcome::settleUnknown(code, refusals, stakes)) showFailure(code, fallbackKey, slot);
}
