#include "devserver/net/CommandListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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
    socklen_t size = sizeof address;
    if (bind(socket, generic, size) != 0 || getsockname(socket, generic, &size) != 0) return 0;
    return ntohs(address.sin_port);
}

std::optional<std::string> readRequest(int connection) {
    std::string request;
    std::array<char, 4096> chunk{};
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
        const int error = errno;
        close(socket_);
        throw std::system_error(error, std::generic_category(), "cannot listen on loopback");
    }
    thread_ = std::thread([this] {
        while (true) {
            pollfd listening{socket_, POLLIN, 0};
            if (poll(&listening, 1, untilDue()) == 0) {
                release(0);
                continue;
            }
            const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0 && errno == EINVAL) break;  // Shut down by the destructor.
            if (connection < 0) continue;
            const size_t waiting = held_.size();  // The held replies that this connection's is to overtake.
            serve(connection);
            release(waiting);
        }
        for (const Held& held : held_) close(held.connection);
    });
}

CommandListener::~CommandListener() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

void CommandListener::serve(int connection) {
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        setsockopt(connection, SOL_SOCKET, option, &kPatience, sizeof kPatience);
    }
    const std::optional<std::string> request = readRequest(connection);
    std::optional<Reply> reply = request ? handler_(*request) : std::nullopt;
    if (reply && reply->held.count() > 0) {
        held_.push_back(
            {connection, std::move(reply->bytes), std::chrono::steady_clock::now() + reply->held, reply->afterNext});
        return;
    }
    if (reply) sendAll(connection, reply->bytes);
    close(connection);
}

void CommandListener::release(size_t overtaken) {
    const auto now = std::chrono::steady_clock::now();
    for (size_t index = 0; index < held_.size();) {
        const Held& held = held_[index];
        if (held.due <= now || (index < overtaken && held.afterNext)) {
            sendAll(held.connection, held.bytes);
            close(held.connection);
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
            overtaken -= index < overtaken ? 1 : 0;
        } else {
            ++index;
        }
    }
}

int CommandListener::untilDue() const {
    if (held_.empty()) return -1;
    auto due = held_.front().due;
    for (const Held& held : held_) due = std::min(due, held.due);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace devserver
