#pragma once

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

    /// Builds a new home scene and writes the account into it and into the model.
    void apply(const std::string& serverName) const;

private:
    void applyProgress() const;
    void applyStatus() const;

    Reply reply_;
    /// The first field after the stage records.
    int tail_;
};
