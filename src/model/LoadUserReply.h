#pragma once

#include <cstdint>
#include <string>

#include "core/Reply.h"

/// The "loaduser" reply: fixed fields, any number of stage records, and then a few more fields.
class LoadUserReply {
public:
    explicit LoadUserReply(const Reply& reply);

    /// The result code; a success that was cut short reads as a network failure.
    int code() const;
    int uid() const;
    std::string nickname() const;
    int guideRecord() const;
    int64_t serverTime() const;
    int64_t lastRecovery() const;

    /// Writes the account into the model: its progress, counters and totals.
    void applyAccount() const;
    /// Hands the activities that follow the fixed fields to their manager.
    void applyActivities() const;

private:
    void applyProgress() const;
    void applyTotals() const;

    Reply reply_;
    /// The first field after the stage records.
    int tail_;
};
