#pragma once

#include <functional>

namespace devserver {

/// Binds to the preferred port, else to a free one below the range from which the system takes the ports of outgoing
/// connections. The game keeps the addresses that it read at start, and a port from that range may be taken by any
/// connection while the server is stopped, so that it would come back where the game no longer finds it.
/// Gives the port that `tryBind` accepted, or 0.
int bindStablePort(int preferred, const std::function<bool(int port)>& tryBind);

}  // namespace devserver
