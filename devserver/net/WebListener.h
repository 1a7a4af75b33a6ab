#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace devserver {

/// The decoded parameters of a page's address.
using Query = std::map<std::string, std::string>;

/// Answers HTTP GET on one loopback port.
class WebListener {
public:
    /// No text is a 404.
    using Handler = std::function<std::optional<std::string>(const std::string& path, const Query& query)>;

    /// Takes another free port, out of the way of outgoing connections, when the preferred one is 0 or in use.
    WebListener(int preferredPort, Handler handler);
    ~WebListener();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread thread_;
};

}  // namespace devserver
