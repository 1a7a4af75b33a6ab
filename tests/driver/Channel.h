#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace driver {

using Json = nlohmann::json;

/// The argument with which the program starts itself as the game, and where that process finds its socket.
inline constexpr const char* kGameArgument = "--game";
inline constexpr int kGameSocket = 3;

/// One end of the socket between the journey and the game: a line of JSON for each message.
class Channel {
public:
    static constexpr std::chrono::milliseconds kForever{-1};

    /// Takes over the descriptor.
    explicit Channel(int socket) : socket_(socket) {}
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void send(const Json& message) const;
    /// Nothing when the other end has gone or stays silent for too long.
    std::optional<Json> receive(std::chrono::milliseconds patience = kForever);
    /// Tells the other end that nothing more will be sent.
    void hangUp() const;
    bool hasTimedOut() const { return timedOut_; }

private:
    int socket_;
    std::string unread_;
    bool timedOut_ = false;
};

}  // namespace driver
