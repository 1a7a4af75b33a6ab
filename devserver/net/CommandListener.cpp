/*
 * Answers requests on a loopback socket from a single background thread. The constructor binds,
 * listens and starts the thread, which accepts a connection, reads up to the NUL, calls the
 * handler and sends its reply before it accepts the next. The handler therefore runs on that
 * thread, not on the one that built the listener. The destructor wakes the thread and waits for
 * it.
 */
#include "devserver/net/CommandListener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "devserver/net/StablePort.h"

namespace devserver {
namespace {

constexpr size_t kLongestRequest = 64 * 1024;
// Connections are served in turn, so a stalled one must not hold up the others for long.
constexpr timeval kPatience{.tv_sec = 2};

/// The port that was bound, or 0.
int bindLoopback(int socket, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // getsockname fills in the port really bound, which matters when 0 asked the system to choose.
    socklen_t size = sizeof address;
    if (bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0) return 0;
    return ntohs(address.sin_port);
}

std::optional<std::string> readRequest(int connection) {
    std::string request;
    std::array<char, 4096> chunk{};
    // The limit is checked before each read, so the buffer may pass it by almost one chunk. A
    // closed connection, an error or a timeout before the NUL gives no request.
    while (request.size() < kLongestRequest) {
        const ssize_t count = recv(connection, chunk.data(), chunk.size(), 0);
        if (count <= 0) break;
        request.append(chunk.data(), count);
        if (const size_t end = request.find('\0'); end != std::string::npos) return request.substr(0, end);
    }
    return std::nullopt;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes. MSG_NOSIGNAL turns a vanished client into an error
        // instead of a SIGPIPE that would end the process.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(count);
    }
}

}  // namespace

CommandListener::CommandListener(int preferredPort, Handler handler)
    : handler_(std::move(handler)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    port_ = bindStablePort(preferredPort, [this](int port) { return bindLoopback(socket_, port) != 0; });
    if (port_ == 0) port_ = bindLoopback(socket_, 0);
    if (port_ == 0 || listen(socket_, SOMAXCONN) != 0) {
        // Saved first because close may overwrite errno. The socket is closed by hand, as no
        // destructor runs when a constructor throws.
        const int error = errno;
        close(socket_);
        throw std::system_error(error, std::generic_category(), "cannot listen on loopback");
    }
    thread_ = std::thread([this] {
        while (true) {
            const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0 && errno == EINVAL) return;  // Shut down by the destructor.
            if (connection < 0) continue;
            serve(connection);
            close(connection);
        }
    });
}

CommandListener::~CommandListener() {
    // The order matters: shutdown makes accept fail with EINVAL, and the descriptor is closed only
    // once the thread can no longer use it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

void CommandListener::serve(int connection) const {
    // The limit holds for each receive or send call, not for the whole exchange.
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        setsockopt(connection, SOL_SOCKET, option, &kPatience, sizeof kPatience);
    }
    const std::optional<std::string> request = readRequest(connection);
    if (!request) return;
    if (const std::optional<std::string> reply = handler_(*request)) sendAll(connection, *reply);
}

}  // namespace devserver
