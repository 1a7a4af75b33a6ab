/*
 * Takes a request line apart for a handler and puts its reply together. The Request constructor
 * checks the line against the kind of sender and strips the name and ids, so that handlers see
 * only their own arguments; a check that fails ends the request with a Refusal. A Response gathers
 * fields, each with its semicolon in front, and gets its command name only when text is called.
 */
#include "devserver/Request.h"

#include "devserver/world/Text.h"

namespace devserver {
namespace {

int requireInteger(std::string_view text) {
    const std::optional<int> value = parseInteger(text);
    if (!value) throw Refusal{code::kMalformed};
    return *value;
}

}  // namespace

Request::Request(World& theWorld, const std::string& line, Sender sender, int server)
    : world(theWorld), serverId(server), arguments_(split(line, ';')) {
    // A colon that came back in a field would cut the reply in two.
    require(line.find(':') == std::string::npos, code::kMalformed);
    // Comparing the two conditions refuses both mismatches: a login command on a game server and
    // any other command on the login server.
    require((sender == Sender::kLogin) == (serverId == kLoginServerId), code::kMalformed);
    arguments_.erase(arguments_.begin());
    if (sender == Sender::kLogin || sender == Sender::kAnyone) return;

    // The ids are still in the list here. From "x;12;abc;5" the name is already gone, 12 finds the
    // account, abc is the device, and after the erase 5 is argument 0.
    player_ = world.find(integer(0));
    device_ = text(1);
    arguments_.erase(arguments_.begin(), arguments_.begin() + 2);
    // A visitor needs an existing account but no authorised device. The account is tested first
    // because isAuthorised needs one.
    require(player_ && (sender == Sender::kVisitor || isAuthorised()), code::kNotAuthorised);
}

// There is no player for kLogin and kAnyone commands, so a handler of those that asks for one is
// refused.
Account& Request::player() const {
    require(player_ != nullptr, code::kNotAuthorised);
    return *player_;
}

// Devices are kept by server id, so being authorised on server 1 does not count on server 2.
bool Request::isAuthorised() const {
    const auto authorised = player().devices.find(std::to_string(serverId));
    return authorised != player().devices.end() && authorised->second == device_;
}

const std::string& Request::text(size_t index) const {
    require(index < arguments_.size(), code::kMalformed);
    return arguments_[index];
}

int Request::integer(size_t index) const {
    return requireInteger(text(index));
}

std::vector<int> Request::integers(size_t index) const {
    std::vector<int> numbers;
    for (const std::string& piece : split(text(index), ',')) {
        // Empty pieces are skipped: "3,,5" gives 3 and 5, and an empty argument gives an empty
        // list.
        if (!piece.empty()) numbers.push_back(requireInteger(piece));
    }
    return numbers;
}

Response Response::withCode(int code) {
    Response response;
    response.code_ = code;
    return response;
}

Response Response::joined(std::initializer_list<std::pair<const char*, Response>> responses) {
    Response all;
    for (const auto& [command, response] : responses) {
        // A colon stands between the replies, as in "a;0;1:b;0". Once joined_ is filled, text
        // ignores the name, code and fields of the outer response.
        all.joined_ += (all.joined_.empty() ? "" : ":") + response.text(command);
    }
    return all;
}

std::string Response::text(const std::string& command) const {
    // The fields bring their own semicolons: command x with the fields 1 and 2 gives "x;0;1;2",
    // and without fields "x;0".
    return joined_.empty() ? fmt::format("{};{}{}", command, code_, fields_) : joined_;
}

void Response::append(const std::string& field) {
    // This is a mistake in a handler rather than in the request, hence not a Refusal: the server
    // reports it as a fault.
    if (field.find(':') != std::string::npos) throw std::logic_error("a field holds a colon: " + field);
    fields_ += ';' + field;
}

}  // namespace devserver
