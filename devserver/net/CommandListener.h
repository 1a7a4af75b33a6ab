#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace devserver {

/// Serves one loopback port: each connection brings one NUL-ended request and takes one reply.
class CommandListener {
public:
    /// The bytes of the reply, its NUL included; none closes the connection without a reply.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    /// Takes another free port, out of the way of outgoing connections, when the preferred one is 0 or in use.
    CommandListener(int preferredPort, Handler handler);
    ~CommandListener();

    int port() const { return port_; }

private:
    void serve(int connection) const;

    Handler handler_;
    int socket_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace devserver
