#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink([this](engine::log::Level level, std::string_view /*tag*/, std::string_view message) {
            if (level != engine::log::Level::kInfo) lines_.emplace_back(message);
        });
    }
    ~LogCapture() { engine::log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    mutable std::vector<std::string> lines_;  // The sink fills it even when the capture is declared const.
};
