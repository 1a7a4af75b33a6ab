#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What the account popups compute, apart from any window.
namespace account_text {

/// "01:02:05"; the hours take as many digits as they need.
std::string clock(int64_t seconds);

/// Seconds until energy is full, with `nextPoint` seconds until the next point and `interval` seconds per point.
int64_t secondsToFull(int energy, int fullEnergy, int64_t nextPoint, int64_t interval);

/// The feedback page's address; the values are percent-encoded, the server's base is not.
std::string feedbackAddress(std::string_view staticServer, std::string_view uid, std::string_view nickname,
                            std::string_view message);

}  // namespace account_text
