/*
 * Runs each request on a worker of its own and hands the finished replies back to the main thread.
 * `send` lists an exchange and starts `sendToServer`, whose result waits in the exchange's future
 * until `takeReplies` polls it. Cancelling sets a flag that the worker's connection watches; the
 * entry stays listed until `takeReplies` finds the worker done.
 */
#include "core/net/Transport.h"

#include <algorithm>
#include <system_error>

#include "core/net/Connection.h"
#include "engine/base/Log.h"

namespace {

/// Counts the exchanges as they end, on whichever thread, so that replies are handed on in the order they came.
std::atomic<uint64_t> lastEnded = 0;

Transport::Ending sendToServer(const ServerAddress& server, const std::string& line,
                               const std::atomic<bool>& cancelled) {
    Connection connection(cancelled);
    // A failed open or send gives an empty reply, which cannot end in NUL and so counts as not
    // whole.
    std::string reply = connection.open(server) && connection.send(line) ? connection.receive() : std::string();
    const bool whole = reply.ends_with('\0');
    // Counted before the connection closes, so a peer that sees the hang-up knows that the reply has been counted.
    return {++lastEnded, std::move(reply), whole};
}

}  // namespace

Transport& Transport::shared() {
    static Transport transport;
    return transport;
}

Transport::~Transport() {
    // The flags must be set before the list is destroyed, because the destructor of each future
    // blocks until its worker returns.
    cancelAll();
}

uint64_t Transport::send(ServerAddress server, std::string line) {
    // The worker holds a reference to this element's flag, so the element must keep its address
    // while others come and go, as it does in a list.
    Exchange& exchange = exchanges_.emplace_back();
    exchange.number = ++lastNumber_;
    try {
        exchange.reply = std::async(std::launch::async, sendToServer, std::move(server), std::move(line),
                                    std::cref(exchange.cancelled));
    } catch (const std::system_error& error) {
        engine::log::warning("net", "no thread for a request: {}", error.what());
        // Without a thread the future is invalid and must not be waited on. The number stays used,
        // so the caller holds one that matches no exchange.
        exchanges_.pop_back();
    }
    return lastNumber_;
}

void Transport::cancel(uint64_t number) {
    for (Exchange& exchange : exchanges_) {
        if (exchange.number == number) exchange.cancelled = true;
    }
}

void Transport::cancelAll() {
    for (Exchange& exchange : exchanges_) exchange.cancelled = true;
}

std::vector<Transport::Arrival> Transport::takeReplies() {
    std::vector<std::pair<uint64_t, Arrival>> ended;
    exchanges_.remove_if([&](Exchange& exchange) {
        if (exchange.reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // Taken even when the exchange was cancelled; its reply is then dropped along with the
        // entry.
        Ending ending = exchange.reply.get();
        if (!exchange.cancelled) {
            ended.push_back({ending.order, {exchange.number, std::move(ending.reply), ending.whole}});
        }
        return true;
    });
    // The list is in order of sending. If exchange 2 ends first (order 1) and exchange 1 second
    // (order 2), the replies come out as 2, 1.
    std::ranges::sort(ended, {}, &std::pair<uint64_t, Arrival>::first);

    std::vector<Arrival> replies;
    replies.reserve(ended.size());
    for (auto& [order, arrival] : ended) replies.push_back(std::move(arrival));
    return replies;
}

bool Transport::waitUntilQuiet(std::chrono::milliseconds limit) const {
    // One deadline serves all exchanges, so the waits together stay within `limit` instead of
    // adding up.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    return std::ranges::all_of(exchanges_, [&](const Exchange& exchange) {
        return exchange.cancelled || exchange.reply.wait_until(deadline) == std::future_status::ready;
    });
}

// A finished reply that has not been taken still counts as present, and a cancelled exchange does
// not, even while its worker runs.
bool Transport::isEmpty() const {
    return std::ranges::all_of(exchanges_, [](const Exchange& exchange) { return exchange.cancelled.load(); });
}
