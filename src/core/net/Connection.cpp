/*
 * Sends one line to a server and collects one reply over a non-blocking TCP socket, with messages
 * ended by a zero byte both ways. The order is open, send, receive, and the destructor closes the
 * socket. Sending and receiving pause in waitFor, which ends the wait on cancellation or at a
 * deadline set once in the constructor, so the whole exchange shares 30 seconds.
 */
#include "core/net/Connection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr auto kLifetime = std::chrono::seconds(30);
constexpr int kCancelCheckMilliseconds = 25;
constexpr size_t kChunkBytes = 1000;
constexpr size_t kMaxReplyBytes = 16 << 20;

bool shouldRetry() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Connection::Connection(const std::atomic<bool>& cancelled)
    : cancelled_(cancelled), deadline_(std::chrono::steady_clock::now() + kLifetime) {}

Connection::~Connection() {
    if (socket_ >= 0) ::close(socket_);
}

bool Connection::open(const ServerAddress& server) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    // Accepts only a numeric IPv4 address; a host name fails here.
    if (inet_pton(AF_INET, server.ip.c_str(), &address.sin_addr) != 1) return false;

    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    // A refusal that comes later shows as a failed send.
    return ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS;
}

bool Connection::send(const std::string& line) {
    // The extra byte is the string's terminating zero, which marks the end of the message.
    std::string_view rest(line.c_str(), line.size() + 1);
    while (!rest.empty() && waitFor(POLLOUT)) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and could end
        // the process.
        const ssize_t sent = ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && shouldRetry()) continue;
        if (sent <= 0) return false;
        rest.remove_prefix(static_cast<size_t>(sent));
    }
    return rest.empty();
}

std::string Connection::receive() {
    std::string reply;
    std::array<char, kChunkBytes> chunk;
    // The size is checked before each read, so a reply can pass the limit by up to 999 bytes. A
    // timeout, a cancellation or a closed connection returns what has arrived, so only a final
    // zero byte shows a complete reply.
    while (!reply.ends_with('\0') && reply.size() < kMaxReplyBytes && waitFor(POLLIN)) {
        const ssize_t received = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (received < 0 && shouldRetry()) continue;
        if (received <= 0) break;
        reply.append(chunk.data(), static_cast<size_t>(received));
    }
    return reply;
}

bool Connection::waitFor(short readiness) const {
    pollfd watched{socket_, readiness, 0};
    while (!cancelled_ && std::chrono::steady_clock::now() < deadline_) {
        // Waiting in slices of 25 milliseconds lets the loop notice a cancellation soon.
        const int ready = ::poll(&watched, 1, kCancelCheckMilliseconds);
        // poll also reports errors and hang-ups this way; the send or recv that follows then fails
        // and ends the exchange.
        if (ready > 0) return true;
        if (ready < 0 && !shouldRetry()) return false;
    }
    return false;
}
