#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <string>
#include <vector>

#include "core/net/ServerAddress.h"

/// Gives every request a worker thread and a connection of its own. A worker shares nothing but its cancel flag, its
/// result and an atomic count of the exchanges that have ended, so the rest of the game needs no locks. All calls
/// belong to the main thread.
class Transport {
public:
    /// Destroyed at exit, which ends the workers that are still out.
    static Transport& shared();
    ~Transport();

    /// Gives the number of the exchange. One that fails simply never brings a reply.
    uint64_t send(ServerAddress server, std::string line);
    void cancel(uint64_t exchange);
    void cancelAll();

    struct Arrival {
        uint64_t exchange = 0;
        std::string reply;
        /// Whether the reply ended with its NUL. One that the connection lost on its way is cut, however it reads.
        bool whole = true;
    };
    /// The replies that have arrived since the last call, in the order in which they arrived.
    std::vector<Arrival> takeReplies();

    /// Waits up to `limit` for every exchange to end; false when one is still going.
    bool waitUntilQuiet(std::chrono::milliseconds limit) const;
    /// No exchange is going, and no reply is left to take.
    bool isEmpty() const;

    /// What a worker ends with: its place among the exchanges that have ended, and the reply.
    struct Ending {
        uint64_t order = 0;
        std::string reply;
        bool whole = false;
    };

private:
    struct Exchange {
        uint64_t number = 0;
        std::atomic<bool> cancelled = false;
        std::future<Ending> reply;  // Last, because its destructor waits for the worker, which reads the flag.
    };

    std::list<Exchange> exchanges_;
    uint64_t lastNumber_ = 0;
};
