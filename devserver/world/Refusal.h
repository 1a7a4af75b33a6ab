#pragma once

namespace devserver {

/// Result codes that mean the same for every command. A feature names its own beside its handlers.
namespace code {
inline constexpr int kMalformed = 100;
inline constexpr int kNotOwned = 101;
inline constexpr int kCannotAfford = 102;
inline constexpr int kNotAllowed = 103;
inline constexpr int kNotSignedIn = 7;
}  // namespace code

/// Thrown to answer with a failure code. Whatever the handler had changed by then is dropped.
struct Refusal {
    int code;
};

inline void require(bool condition, int failureCode = code::kNotAllowed) {
    if (!condition) throw Refusal{failureCode};
}

}  // namespace devserver
