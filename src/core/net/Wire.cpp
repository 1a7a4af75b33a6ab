/*
 * Builds the text of a request from a queued command and splits a reply into responses. Which ids
 * a request carries depends on the command's name alone, apart from login, where the platform
 * decides too.
 */
#include "core/net/Wire.h"

#include "core/Account.h"
#include "core/Commands.h"
#include "core/PlatformManager.h"
#include "core/Utils.h"
#include "engine/values/Array.h"

NetResponse::NetResponse(std::string_view text) {
    const size_t separator = text.find(';');
    name_ = text.substr(0, separator);
    // "summon;0;0;100" gives the name "summon" and the content "0;0;100", so field 0 is the result
    // code that `getSucc` reads.
    content_ = separator == std::string_view::npos ? text : text.substr(separator + 1);
    fields_ = Array::createFromTexts(Utils::splitStr(content_, ";"));
}

int NetResponse::getSucc() const {
    return fields_->integer(0);
}

namespace wire {
namespace {

bool carriesUserId(std::string_view command) {
    // Commands for the login server go without a user id, and so does the nickname check.
    return command != commands::kCheckNick && !goesToLoginServer(command);
}

bool carriesDeviceId(std::string_view command) {
    // Login adds the device id only on the platform with the game's own accounts. The other two
    // login-server commands carry it everywhere, although they have no user id.
    if (command == commands::kLogin) return PlatformManager::getPlatform() == PlatformManager::kOwnAccounts;
    return command != commands::kCheckNick;
}

}  // namespace

bool goesToLoginServer(std::string_view command) {
    return command == commands::kLogin || command == commands::kRegister || command == commands::kAlterUserName;
}

std::string requestLine(const NetCmd& command) {
    std::string line = command.name;
    if (carriesUserId(command.name)) line.append(";").append(Account::current().getUid());
    if (carriesDeviceId(command.name)) line.append(";").append(Account::current().getDeviceId());
    if (!command.content.empty()) line.append(";").append(command.content);
    return line;
}

std::vector<NetResponse> parseReply(std::string_view reply) {
    std::vector<NetResponse> responses;
    for (const std::string& piece : Utils::splitStr(reply, ":")) {
        // "a;0:b;1" followed by a NUL gives "a;0" and "b;1". A piece that is empty before its NUL
        // is skipped, so a stray ":" makes no response.
        const std::string_view text = std::string_view(piece).substr(0, piece.find('\0'));
        if (!text.empty()) responses.emplace_back(text);
    }
    return responses;
}

}  // namespace wire
