#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/net/NetCmd.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
}

/// One response of a reply: "name;code;field;...".
class NetResponse {
public:
    /// A text without ";" is both the name and the only field.
    explicit NetResponse(std::string_view text);

    const std::string& getCmd() const { return name_; }
    const std::string& getContent() const { return content_; }
    /// The fields after the name, as strings.
    engine::Array* getRet() const { return fields_; }
    /// The result code.
    int getSucc() const;

private:
    std::string name_;
    std::string content_;
    engine::RefPtr<engine::Array> fields_;
};

/// The plain-text protocol: what goes into a request, and how a reply comes apart.
namespace wire {

bool goesToLoginServer(std::string_view command);
/// "name;user id;device id;content", without the parts that the command does not carry and without the final NUL.
std::string requestLine(const NetCmd& command);
/// The responses between the ":" of a reply, each up to its first NUL.
std::vector<NetResponse> parseReply(std::string_view reply);

}  // namespace wire
