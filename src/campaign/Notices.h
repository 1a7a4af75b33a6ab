#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/Toast.h"
#include "model/UnknownOutcome.h"

/// The campaign's toast. All its parts share one, so that a new notice replaces the last.
template <class... Args>
void showNotice(std::string_view key, const Args&... args) {
    showMessage(Configs::getText(key, args...), "campaign");
}

/// Explains a failed command by the text key listed for its code, else by `otherwise`; null shows nothing. A network
/// failure has its own message.
void showRefusal(int code, std::initializer_list<std::pair<int, const char*>> keys,
                 const char* otherwise = "system_error");
/// The same for a command that changes the account: a code neither listed nor success, a time-out and a cut reply
/// leave its outcome unknown, which the player is told, and the lists at stake are loaded again.
void showUncertainRefusal(int code, std::initializer_list<std::pair<int, const char*>> keys, Stake stakes);
