#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

/// Serves one loopback port: each connection brings one NUL-ended request and takes one reply.
class CommandListener {
public:
    /// The bytes of the reply, its NUL included, and how long they are held back while other connections are served:
    /// for `held`, or until the next connection has had its reply when `afterNext` is set, whichever comes first.
    struct Reply {
        std::string bytes;
        std::chrono::milliseconds held{0};
        bool afterNext = false;
    };
    /// None closes the connection without a reply.
    using Handler = std::function<std::optional<Reply>(const std::string& request)>;

    /// Takes another free port, out of the way of outgoing connections, when the preferred one is 0 or in use.
    CommandListener(int preferredPort, Handler handler);
    ~CommandListener();

    int port() const { return port_; }

private:
    struct Held {
        int connection = -1;
        std::string bytes;
        std::chrono::steady_clock::time_point due;
        bool afterNext = false;
    };

    void serve(int connection);
    /// Sends and closes the held replies that are due, and those of the first `overtaken` that wait for the next
    /// connection.
    void release(size_t overtaken);
    /// Milliseconds until the next held reply is due; -1 when none is held.
    int untilDue() const;

    Handler handler_;
    int socket_;
    int port_ = 0;
    std::vector<Held> held_;  // Only the listener's thread touches it.
    std::thread thread_;
};

}  // namespace devserver
