/*
 * Formats durations, computes the energy countdown and builds the feedback address for the account
 * popups, without keeping any state.
 */
#include "features/account/AccountText.h"

#include "core/Format.h"
#include "engine/services/Http.h"

namespace account_text {

std::string clock(int64_t seconds) {
    return formatText("%02ld:%02ld:%02ld", static_cast<long>(seconds / 3600), static_cast<long>(seconds % 3600 / 60),
                      static_cast<long>(seconds % 60));
}

int64_t secondsToFull(int energy, int fullEnergy, int64_t nextPoint, int64_t interval) {
    if (energy >= fullEnergy) return nextPoint;
    // With 7 of 10 energy, 60 seconds to the next point and 300 per point, this is (9 - 7) * 300 +
    // 60 = 660. Without a running countdown all three points count in full: 900.
    const int lastPoint = nextPoint == 0 ? fullEnergy : fullEnergy - 1;
    return (lastPoint - energy) * interval + nextPoint;
}

std::string feedbackAddress(std::string_view staticServer, std::string_view uid, std::string_view nickname,
                            std::string_view message) {
    using engine::http::encode;
    return std::string(staticServer) + "/php/mail.php?id=" + encode(uid) + "&nickname=" + encode(nickname) +
           "&msg=" + encode(message);
}

}  // namespace account_text
