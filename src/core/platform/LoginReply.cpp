#include "core/platform/LoginReply.h"

#include <charconv>

#include "core/Reply.h"

namespace {

enum Field { kUid = 1, kAuthCode, kFieldCount };

/// A user id is a positive number that fits an int, written as the server writes numbers: every later command
/// carries it, and one that names nobody would have the game server refuse them all.
bool isUserId(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value > 0 && text.front() != '0';
}

}  // namespace

LoginReply LoginReply::read(const Reply& reply) {
    LoginReply login{.code = reply.code(kFieldCount), .uid = reply.text(kUid), .authCode = reply.text(kAuthCode)};
    if (login.code == Reply::kSuccess && !isUserId(login.uid)) login.code = Reply::kNetworkFailure;
    return login;
}
