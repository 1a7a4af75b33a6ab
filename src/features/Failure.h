#pragma once

#include <string>

#include "core/Configs.h"
#include "core/NetManager.h"
#include "core/Toast.h"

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
