#pragma once

#include <string>
#include <string_view>

#include "core/Configs.h"

/// Shows a toast on the running scene. It replaces the previous toast of the same owner, which is the calling source
/// file unless one is named; toasts of different owners can overlap.
void showMessage(const std::string& text, std::string_view owner = __builtin_FILE());

/// A text key that remembers which source file named it.
struct ToastKey {
    ToastKey(const char* name, std::string_view file = __builtin_FILE()) : key(name), owner(file) {}
    ToastKey(const std::string& name, std::string_view file = __builtin_FILE()) : key(name), owner(file) {}

    std::string_view key;
    std::string_view owner;
};

/// `showTip("tip_need_to_reach", level)`: `showMessage` of a text from the text table.
template <class... Args>
void showTip(ToastKey text, const Args&... args) {
    showMessage(Configs::getText(text.key, args...), text.owner);
}
