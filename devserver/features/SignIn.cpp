// Accounts on the login server, and their admission to a game server.

#include <sodium.h>

#include "devserver/Feature.h"
#include "devserver/world/Seed.h"

namespace devserver {
namespace {

// Counted in bytes, so a name in a script with several bytes to a character may hold fewer
// characters.
constexpr size_t kLongestName = 64;

template <size_t N>
std::string hex(const std::array<unsigned char, N>& bytes) {
    // Two digits for each byte, with leading zeros kept, so 16 bytes make 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Has neither key nor salt: the same text gives the same digest, which is what lets admit compare
// by equality. It serves random codes; passwords go through hashPassword.
std::string digest(const std::string& text) {
    std::array<unsigned char, crypto_generichash_BYTES> bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return hex(bytes);
}

std::string hashPassword(const std::string& password) {
    require(!password.empty(), code::kMalformed);
    // libsodium writes a string ending in a zero byte that carries its own salt and cost settings.
    // The same password therefore hashes differently each time and has to be checked with
    // crypto_pwhash_str_verify, not compared.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        // The hash needs a good deal of memory by design, and failing to get it is the usual
        // reason for an error here.
        throw std::bad_alloc();
    }
    return hash.data();
}

Account& withPassword(World& world, const std::string& name, const std::string& password) {
    Account* account = world.findByName(name);
    // An unknown name and a wrong password get the same code. The null test has to come first, as
    // the second half reads the account.
    require(account && crypto_pwhash_str_verify(account->passwordHash.c_str(), password.data(), password.size()) == 0,
            code::kUnknownAccount);
    return *account;
}

// Passes its argument through once it is fit for a new account, so it can stand directly inside
// the call that uses the name. The result refers to that argument and must not outlive it.
const std::string& freeName(World& world, const std::string& name) {
    require(!name.empty() && name.size() <= kLongestName, code::kMalformed);
    require(!world.findByName(name), code::kNameTaken);
    return name;
}

// The stand-in platform vouches for any name, but not for an account that has a password.
Account& withToken(World& world, const std::string& token) {
    Account* account = world.findByName(token);
    // A token seen for the first time creates an account under that name, so platform players need
    // no registration.
    if (!account) return world.createAccount(freeName(world, token));
    require(account->passwordHash.empty(), code::kUnknownAccount);
    return *account;
}

/// Either a platform token, or a device id, a name and a password.
Response login(Request& request) {
    Account& account = request.size() == 1 ? withToken(request.world, request.text(0))
                                           : withPassword(request.world, request.text(1), request.text(2));
    std::array<unsigned char, 16> secret{};
    randombytes_buf(secret.data(), secret.size());
    const std::string authCode = hex(secret);
    // Only the digest is kept; the code itself goes out in the reply. Each login overwrites it, so
    // the code from an earlier login no longer passes admit.
    account.authCodeHash = digest(authCode);
    return Response(account.uid, authCode);
}

Response registerAccount(Request& request) {
    Account& account = request.world.createAccount(freeName(request.world, request.text(1)));
    account.passwordHash = hashPassword(request.text(2));
    return {};
}

/// Names a guest, whose name and password so far are the device id.
Response alterUserName(Request& request) {
    // The device id serves as both name and password here. Once the guest is renamed, that pair no
    // longer matches the account, so the step cannot be repeated with it.
    Account& guest = withPassword(request.world, request.text(3), request.text(3));
    guest.name = freeName(request.world, request.text(1));
    guest.passwordHash = hashPassword(request.text(2));
    return {};
}

// Both game server commands come through here before anything else, since it ties the request to
// the latest login.
void admit(Request& request, const std::string& authCode) {
    require(digest(authCode) == request.player().authCodeHash, code::kUnknownAccount);
    // Kept separately for each server, so being admitted to one leaves the devices noted for the
    // others as they are.
    request.player().devices[std::to_string(request.serverId)] = request.device();
}

Response authorize(Request& request) {
    admit(request, request.text(0));
    return {};
}

Response createUser(Request& request) {
    admit(request, request.text(1));
    require(!request.text(0).empty(), code::kMalformed);
    // A player who already has a nickname keeps the character, and the request still succeeds, so
    // sending it twice does no harm.
    if (request.player().nickname.empty()) createCharacter(request.world, request.player(), escape(request.text(0)));
    return {};
}

const Feature kFeature([](Features& f) {
    // libsodium must be started before its other functions are used. A negative result is a
    // failure; 1 only means it was already started.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    f.command("login", login, Sender::kLogin);
    f.command("register", registerAccount, Sender::kLogin);
    f.command("alterusername", alterUserName, Sender::kLogin);
    f.command("authorize", authorize, Sender::kVisitor);
    f.command("createuser", createUser, Sender::kVisitor);
});

}  // namespace
}  // namespace devserver
