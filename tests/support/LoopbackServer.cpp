/*
 * Gives a test a TCP server on the loopback interface that runs in the test's own thread. Accepted
 * sockets queue up in `connections_`: most functions work on the last, `answerOldest` on the
 * first. Waits go through `readable`, so a client that stays silent makes a call give up instead
 * of hanging the test.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int kPatienceMilliseconds = 10000;

// Also true once the peer has hung up, as a read then returns at once. On the listening socket it
// means that a connection is waiting.
bool readable(int socket, int milliseconds = kPatienceMilliseconds) {
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, milliseconds) > 0;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The address names no port, so the system picks a free one, and `getsockname` reads it back.
    if (::bind(listener_, generic, length) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    while (!connections_.empty()) hangUp();
    stopListening();
}

void LoopbackServer::stopListening() {
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
}

bool LoopbackServer::accept() {
    // A failed attempt is stored as -1, so that the last entry stands for this attempt and not for
    // an earlier connection.
    connections_.push_back(readable(listener_) ? ::accept(listener_, nullptr, nullptr) : -1);
    return connections_.back() >= 0;
}

std::string LoopbackServer::takeRequest() {
    if (!accept()) return "(no connection)";
    std::string request;
    char byte = 0;
    // Reads single bytes so as to take nothing beyond the NUL. The request comes back incomplete
    // if the client hangs up or pauses for ten seconds.
    while (!request.ends_with('\0') && readable(connections_.back()) && ::recv(connections_.back(), &byte, 1, 0) == 1) {
        request += byte;
    }
    return request;
}

bool LoopbackServer::hasCaller() const {
    return readable(listener_, 50);
}

void LoopbackServer::write(std::string_view bytes) const {
    ::send(connections_.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackServer::answer(const std::string& reply) {
    write(reply + '\0');
    hangUp();
}

void LoopbackServer::answerOldest(const std::string& reply) {
    const int oldest = connections_.front();
    const std::string bytes = reply + '\0';
    ::send(oldest, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char byte = 0;
    // Drains the connection until the caller hangs up: closing a socket with unread input can
    // reset it and lose the reply on its way.
    while (readable(oldest) && ::recv(oldest, &byte, 1, 0) == 1) {
    }
    ::close(oldest);
    connections_.erase(connections_.begin());
}

void LoopbackServer::hangUp() {
    ::close(connections_.back());
    connections_.pop_back();
}

bool LoopbackServer::clientHangsUp() const {
    char byte = 0;
    // `recv` returns 0 only for an orderly close; a byte that arrives instead is consumed and
    // gives false.
    return readable(connections_.back()) && ::recv(connections_.back(), &byte, 1, 0) == 0;
}
