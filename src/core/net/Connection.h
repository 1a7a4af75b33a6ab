#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

#include "core/net/ServerAddress.h"

/// One TCP connection that carries one request and its reply. Its calls block, so it belongs on a worker thread; they
/// give up when `cancelled` is set or the connection has grown older than any command can wait.
class Connection {
public:
    explicit Connection(const std::atomic<bool>& cancelled);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open(const ServerAddress& server);
    /// Sends the line and a NUL.
    bool send(const std::string& line);
    /// Reads until a chunk ends in NUL. When the peer closes or fails first, the reply is what has arrived, without
    /// the NUL that marks a whole one.
    std::string receive();

private:
    bool waitFor(short readiness) const;

    const std::atomic<bool>& cancelled_;
    std::chrono::steady_clock::time_point deadline_;
    int socket_ = -1;
};
