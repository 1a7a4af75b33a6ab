/*
 * Sends and receives JSON messages as lines on a socket. The dump escapes newlines inside strings,
 * so a raw newline can only end a message. What arrives beyond it waits in unread_ for the next
 * receive.
 */
#include "tests/driver/Channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace driver {

Channel::~Channel() {
    close(socket_);
}

void Channel::send(const Json& message) const {
    // The game may show broken UTF-8 on purpose.
    const std::string line = message.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // The socket may take only part of the line. MSG_NOSIGNAL turns a vanished peer into an error
    // instead of a fatal SIGPIPE.
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t sent = ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return;  // The next receive finds out.
        if (sent > 0) rest.remove_prefix(static_cast<size_t>(sent));
    }
}

std::optional<Json> Channel::receive(std::chrono::milliseconds patience) {
    size_t end = 0;
    while ((end = unread_.find('\n')) == std::string::npos) {
        pollfd readable{socket_, POLLIN, 0};
        // The patience starts anew with each wait, and -1 waits forever.
        timedOut_ = poll(&readable, 1, static_cast<int>(patience.count())) == 0;
        if (timedOut_) return std::nullopt;

        char bytes[16384];
        const ssize_t count = read(socket_, bytes, sizeof bytes);
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) unread_.append(bytes, static_cast<size_t>(count));
    }
    Json message = Json::parse(unread_.substr(0, end));
    unread_.erase(0, end + 1);
    return message;
}

// Closes only the sending direction, so answers can still be received.
void Channel::hangUp() const {
    shutdown(socket_, SHUT_WR);
}

}  // namespace driver
