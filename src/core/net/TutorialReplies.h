#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The scripted reply to a command that the running tutorial phase keeps from the server.
std::optional<std::string> tutorialReply(std::string_view command);
