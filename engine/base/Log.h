#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { kInfo, kWarning, kError };

using Sink = std::function<void(Level level, std::string_view tag, std::string_view message)>;

/// Replaces where lines go. Without a sink, warnings and errors go to standard error.
void setSink(Sink sink);

/// Safe to call from any thread.
void write(Level level, std::string_view tag, std::string_view message);

template <class... Args>
void info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    write(Level::kInfo, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    write(Level::kWarning, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    write(Level::kError, tag, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
