#include "model/replies/ActivityReply.h"

#include "core/Reply.h"

namespace {

enum Field { kActivity = 1, kSection };

}  // namespace

ActivityReply ActivityReply::read(const Reply& reply) {
    return {.code = reply.code(kActivity + 1),
            .activity = reply.integer(kActivity),
            .namesSection = reply.has(kSection),
            .section = reply.integer(kSection),
            .claimed = reply.succeeded(kSection + 1)};
}
