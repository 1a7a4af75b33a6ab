#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Reply;

/// The answer to "openmail": the mail's text and what is attached to it.
struct OpenMailReply {
    /// A success cut before its attachments' count, or inside their records, reads as a network failure.
    int code = 0;
    int64_t mailId = 0;
    /// Not read: the sender, whom the mailbox's list already names.
    std::string senderUid;
    /// Unescaped, with illegal phrases masked.
    std::string text;
    /// The count of attachments, and the reward record of each that came.
    int rewardCount = 0;
    std::vector<std::string> rewards;

    static OpenMailReply read(const Reply& reply);
};

/// The answer to "deletemail": the mail that is gone.
struct DeleteMailReply {
    /// A success without the mail's id reads as a network failure.
    int code = 0;
    int64_t mailId = 0;

    static DeleteMailReply read(const Reply& reply);
};
