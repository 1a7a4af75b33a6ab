// The tutorial's checkpoints and the name that the player chooses in it.

#include "devserver/Feature.h"

namespace devserver {
namespace {

constexpr int kCheckpointBits = 0xFFFFFF;
// As the game's entry allows, counted in the bytes that the player typed: each escape is one of them.
constexpr size_t kLongestNickname = 15;
constexpr size_t kEscapeBytes = 3;

// Records race each other on separate connections, so none may undo a later one.
Response guideRecord(Request& request) {
    const int sent = request.integer(0);
    require(sent >= 0, code::kMalformed);
    int& stored = request.player().guideRecord;
    stored = std::max(stored & kCheckpointBits, sent & kCheckpointBits) | ((stored | sent) & ~kCheckpointBits);
    return {};
}

size_t typedBytes(std::string_view escaped) {
    size_t bytes = 0;
    for (size_t at = 0; at < escaped.size(); ++bytes) {
        const std::string_view rest = escaped.substr(at);
        const bool isEscape =
            std::ranges::any_of(std::initializer_list<std::string_view>{"x44", "x58", "x59", "x34", "x39"},
                                [&](std::string_view escape) { return rest.starts_with(escape); });
        at += isEscape ? kEscapeBytes : 1;
    }
    return bytes;
}

void requireFree(World& world, const std::string& nickname, const Account* asker) {
    require(!nickname.empty() && typedBytes(nickname) <= kLongestNickname, code::kMalformed);
    for (const Account* player : world.players()) {
        require(player == asker || player->nickname != nickname, code::kNicknameTaken);
    }
}

Response checkNickname(Request& request) {
    requireFree(request.world, escape(request.text(0)), nullptr);
    return {};
}

Response changeNickname(Request& request) {
    const std::string nickname = escape(request.text(0));
    requireFree(request.world, nickname, &request.player());
    request.player().nickname = nickname;
    return {};
}

const Feature kFeature([](Features& f) {
    f.command("guiderecord", guideRecord);
    f.command("checknick", checkNickname, Sender::kAnyone);
    f.command("changenick", changeNickname);
});

}  // namespace
}  // namespace devserver
