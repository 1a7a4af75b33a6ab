#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A listening socket that a test works by hand, one connection at a time.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    /// From now on the port refuses connections.
    void stopListening();

    /// Takes the next connection without reading from it; false when none comes.
    bool accept();
    /// Takes the next connection and gives its bytes up to and including the NUL.
    std::string takeRequest();
    bool hasCaller() const;

    // These work on the connection taken last.
    void write(std::string_view bytes) const;
    /// Writes the reply with its NUL, and hangs up.
    void answer(const std::string& reply);
    /// The same on the oldest connection still open, once the caller has hung up on it, having read the reply.
    void answerOldest(const std::string& reply);
    void hangUp();
    bool clientHangsUp() const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> connections_;
};
