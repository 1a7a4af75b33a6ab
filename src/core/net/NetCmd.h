#pragma once

#include <cstdint>
#include <string>

/// A command from the moment it is queued until it is answered or times out.
struct NetCmd {
    std::string name;
    std::string content;
    bool silent = false;
    int64_t createdAt = 0;   // Seconds on the device clock.
    uint64_t exchange = 0;   // The connection that carries it; 0 when it has none.
    bool companion = false;  // Waits for a response that another command's reply carries.
    uint64_t serial = 0;     // Counts the commands queued, from 1; companions share their command's.

    bool repeats(const NetCmd& other) const { return name == other.name && content == other.content; }
};
