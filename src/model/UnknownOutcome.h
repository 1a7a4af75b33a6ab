#pragma once

#include <initializer_list>

/// What a command that changes the account may have changed besides the totals that its reply carries.
enum class Stake : unsigned {
    kNothing = 0,
    kHeroes = 1U << 0U,
    kSoldiers = 1U << 1U,
    kGear = 1U << 2U,
    kBag = 1U << 3U,
    /// The mailbox and the count of new mail.
    kMail = 1U << 4U,
    /// The friend list and the requests.
    kFriends = 1U << 5U,
    /// The three teams (the current one's id comes with the account).
    kTeams = 1U << 6U,
    /// What "loadpvpinfo" brings: the castle's towers and gems, its defence team, wood and stone.
    kCastle = 1U << 7U,
    kRoster = kHeroes | kSoldiers,
    kRewards = kRoster | kGear | kBag,
};

constexpr Stake operator|(Stake a, Stake b) {
    return static_cast<Stake>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool holds(Stake stakes, Stake one) {
    return (static_cast<unsigned>(stakes) & static_cast<unsigned>(one)) != 0;
}

/// A reply answers only the command that its connection carried, but whether the server carried out a command that
/// changes the account is unknown when no answer came in time, the answer came cut (both read as code -1) or its code
/// is none that the screen knows. Such an outcome claims neither success nor failure: the player is told that the
/// answer was lost, the account's totals are asked for again at once (`account::reload`), and every list that the
/// command may have changed is loaded again before it is next shown.
namespace outcome {

/// Neither success nor one of the refusals that the caller tells apart.
bool isUnknown(int code, std::initializer_list<int> refusals = {});
/// Says that the answer was lost, asks for the account again and marks the lists at stake to be loaded again.
void reportUnknown(Stake stakes);
/// Both: true, once reported, when the outcome is unknown.
bool settleUnknown(int code, std::initializer_list<int> refusals, Stake stakes);

}  // namespace outcome
