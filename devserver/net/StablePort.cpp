/*
 * Finds a port by offering candidates to the caller's `tryBind`, the preferred one first and then
 * random ones from a range that outgoing connections do not use.
 */
#include "devserver/net/StablePort.h"

#include <fstream>
#include <random>

namespace devserver {
namespace {

constexpr int kLowestPort = 20000;
constexpr int kAttempts = 100;

/// The first port that the system may give to an outgoing connection.
int firstEphemeralPort() {
    // Kept when the system's setting cannot be opened.
    int first = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> first;
    return first;
}

}  // namespace

int bindStablePort(int preferred, const std::function<bool(int port)>& tryBind) {
    if (preferred != 0 && tryBind(preferred)) return preferred;
    const int last = firstEphemeralPort() - 1;
    // The distribution needs a range that is not empty; 0 leaves the choice to the caller.
    if (last <= kLowestPort) return 0;
    std::mt19937 dice(std::random_device{}());
    std::uniform_int_distribution<int> ports(kLowestPort, last);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const int port = ports(dice); tryBind(port)) return port;
    }
    return 0;
}

}  // namespace devserver
