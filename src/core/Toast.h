#pragma once

#include <string>
#include <string_view>

#include "core/Configs.h"

/// The toast slot of a source file: its folder. A screen's files live in one folder, so all the parts of a screen
/// (its list cells, its menus, its failure texts) share one toast.
constexpr std::string_view toastSlotOf(std::string_view file) {
    const size_t slash = file.find_last_of('/');
    std::string_view folder = slash == std::string_view::npos ? std::string_view{} : file.substr(0, slash);
    // Only the part below the sources counts: a file may be named from another checkout when its build was cached.
    if (const size_t root = folder.rfind("src/"); root != std::string_view::npos) folder.remove_prefix(root + 4);
    return folder;
}

/// Shows a toast on the running scene. It replaces the previous toast of the same slot, which is the screen of the
/// calling source file unless one is named; toasts of different slots can overlap.
void showMessage(const std::string& text, std::string_view slot = toastSlotOf(__builtin_FILE()));

/// A text key that remembers which screen named it.
struct ToastKey {
    ToastKey(const char* name, std::string_view file = __builtin_FILE()) : key(name), slot(toastSlotOf(file)) {}
    ToastKey(const std::string& name, std::string_view file = __builtin_FILE()) : key(name), slot(toastSlotOf(file)) {}

    std::string_view key;
    std::string_view slot;
};

/// `showTip("tip_need_to_reach", level)`: `showMessage` of a text from the text table.
template <class... Args>
void showTip(ToastKey text, const Args&... args) {
    showMessage(Configs::getText(text.key, args...), text.slot);
}

/// The same in a named slot, for a screen whose files lie in more than one folder.
template <class... Args>
void showTipIn(std::string_view slot, std::string_view key, const Args&... args) {
    showMessage(Configs::getText(key, args...), slot);
}
