#pragma once

#include <optional>
#include <string>

/// The name and password of one of the game's own accounts.
struct Credentials {
    std::string userName;
    std::string password;

    /// What was stored after the last sign-in; nothing when either half is missing or cannot be decrypted.
    static std::optional<Credentials> load();
    /// The password is encrypted with a key that belongs to this installation and that only its owner can read.
    void store() const;

    /// What `Player` holds, and so what the next sign-in sends.
    static Credentials current();
    void makeCurrent() const;

    /// False for an empty text, and for one that would shift the fields of a request.
    static bool isSendable(const std::string& text);
};
