/*
 * Keeps an account's name and password between runs and moves them into and out of `Player`. The
 * settings hold the name as it is and the password sealed: `store` encrypts it with libsodium's
 * secretbox and writes hex, and `load` goes the same way back. Both directions share one key file.
 * Failures surface as empty strings, which `load` turns into no credentials at all.
 */
#include "app/login/Credentials.h"

#include <sodium.h>

#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "model/Player.h"

namespace {

namespace files = engine::files;
namespace settings = engine::settings;

using Bytes = std::vector<unsigned char>;

constexpr auto kUserNameKey = "QOVRUserName";
constexpr auto kPasswordKey = "QOVRPassword";
/// No usable password holds a colon, so this tells a sealed value from one that an older version stored in clear.
constexpr std::string_view kSealedMark = "sealed:";

/// Created on first use; empty when it cannot be kept.
Bytes installationKey() {
    if (sodium_init() < 0) return {};
    const std::string path = files::writablePath() + "credentials.key";
    std::string key = files::read(path).value_or("");
    // A missing file reads as an empty string and fails the length test like a damaged one. The
    // new key cannot open what an earlier key sealed; such a password then unseals to nothing.
    if (key.size() != crypto_secretbox_KEYBYTES) {
        key.resize(crypto_secretbox_KEYBYTES);
        randombytes_buf(key.data(), key.size());
        if (!files::write(path, key, files::Access::kOwnerOnly)) return {};
    }
    return {key.begin(), key.end()};
}

std::string seal(const std::string& password) {
    const Bytes key = installationKey();
    if (key.empty()) return {};
    const Bytes clear(password.begin(), password.end());
    // Holds nonce, authentication tag and ciphertext in that order. With 24 and 16 bytes for the
    // first two, a password of 8 bytes takes 48, hence 96 hex digits behind the mark.
    Bytes box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, clear.data(), clear.size(), box.data(), key.data());

    std::vector<char> hex(2 * box.size() + 1);
    return std::string(kSealedMark) + sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::string unseal(const std::string& stored) {
    if (!stored.starts_with(kSealedMark)) return stored;
    const std::string hex = stored.substr(kSealedMark.size());
    const Bytes key = installationKey();
    Bytes box(hex.size() / 2);
    // The box must be longer than nonce and tag together, 40 bytes; otherwise the unsigned
    // subtractions below would wrap or leave no password.
    if (key.empty() || box.size() <= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return {};
    // Without an end pointer, a stray character or an odd digit makes the decoding fail.
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return {};

    const size_t boxedSize = box.size() - crypto_secretbox_NONCEBYTES;
    Bytes clear(boxedSize - crypto_secretbox_MACBYTES);
    const unsigned char* boxed = box.data() + crypto_secretbox_NONCEBYTES;
    // The tag is checked too, so another key or a changed text gives an error, not garbled
    // characters.
    if (crypto_secretbox_open_easy(clear.data(), boxed, boxedSize, box.data(), key.data()) != 0) return {};
    return {clear.begin(), clear.end()};
}

}  // namespace

std::optional<Credentials> Credentials::load() {
    Credentials stored{settings::getString(kUserNameKey), unseal(settings::getString(kPasswordKey))};
    if (stored.userName.empty() || stored.password.empty()) return std::nullopt;
    return stored;
}

void Credentials::store() const {
    settings::setString(kUserNameKey, userName);
    settings::setString(kPasswordKey, seal(password));
}

Credentials Credentials::current() {
    return {Player::getInstance()->getUserName(), Player::getInstance()->getPassword()};
}

void Credentials::makeCurrent() const {
    Player::getInstance()->setUserName(userName);
    Player::getInstance()->setPassword(password);
}

bool Credentials::isSendable(const std::string& text) {
    return !text.empty() && text.find_first_of(";:") == std::string::npos;
}
