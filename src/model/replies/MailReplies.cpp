/*
 * Reads the answers about a single mail by position: opening one checks its whole reward list,
 * while deleting one checks just that the id came.
 */
#include "model/replies/MailReplies.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

enum OpenField { kOpenedMail = 1, kSender, kText, kRewardCount };
enum DeleteField { kDeletedMail = 1 };

}  // namespace

OpenMailReply OpenMailReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kRewardCount, kRewardFields),
            .mailId = reply.longInteger(kOpenedMail),
            .senderUid = reply.text(kSender),
            .text = reply.freeText(kText),
            .rewardCount = reply.integer(kRewardCount),
            .rewards = reply.list(kRewardCount)};
}

DeleteMailReply DeleteMailReply::read(const Reply& reply) {
    // Two fields are needed, the code at 0 and the id at 1.
    return {.code = reply.code(kDeletedMail + 1), .mailId = reply.longInteger(kDeletedMail)};
}
