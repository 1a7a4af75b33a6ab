#pragma once

#include <string>

class Reply;

/// The answer of the login server to "login": the user id that every later command carries, and the code that
/// authorises it on a game server. It is read here, beside the platform's sign-in that sends it, because the account
/// that it fills lies below the model.
struct LoginReply {
    /// A success cut before the code, or whose id names nobody, reads as a network failure.
    int code = 0;
    std::string uid;
    std::string authCode;

    static LoginReply read(const Reply& reply);
};
