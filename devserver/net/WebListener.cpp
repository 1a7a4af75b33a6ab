/*
 * Serves pages over HTTP by passing the path and parameters of each GET to the handler. The
 * constructor binds the port, starts the listening thread and returns once the server is running;
 * the destructor stops it and joins the thread. Requests are handled on the library's worker
 * threads, so the handler must bear two calls at once.
 */
#include "devserver/net/WebListener.h"

#include <httplib.h>

#include "devserver/net/StablePort.h"

namespace devserver {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr int kNotFound = 404;

}  // namespace

WebListener::WebListener(int preferredPort, Handler handler)
    : server_(std::make_unique<httplib::Server>()), port_(preferredPort) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(2); };
    // One request per connection, so an idle client does not hold on to one of the two workers.
    server_->set_keep_alive_max_count(1);
    // The library's default would share the port with a second running server.
    server_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->Get(".*", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // A query keeps one value for a repeated name. An empty text still counts as a page; only
        // a missing one is a 404.
        if (const auto body = handler(request.path, {request.params.begin(), request.params.end()})) {
            response.set_content(*body, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
    });

    port_ = bindStablePort(port_, [this](int port) { return server_->bind_to_port(kLoopback, port); });
    // Unlike `bindStablePort`, this reports failure with a negative number.
    if (port_ == 0) port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0) throw std::runtime_error("cannot serve web pages on loopback");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the thread is really listening.
    while (!server_->is_running()) std::this_thread::yield();
}

WebListener::~WebListener() {
    server_->stop();
    thread_.join();
}

}  // namespace devserver
