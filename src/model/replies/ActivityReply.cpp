#include "model/replies/ActivityReply.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

/// After the activity, a load names the player's progress and a claim its section; a list follows, of the sections
/// ("number,need,situation") or of the rewards paid, three fields each.
enum Field { kActivity = 1, kSection, kListCount };
constexpr int kListFields = 3;

}  // namespace

ActivityReply ActivityReply::read(const Reply& reply) {
    const int code = wholeListCode(reply, kListCount, kListFields);
    return {.code = code,
            .activity = reply.integer(kActivity),
            .namesSection = reply.has(kSection),
            .section = reply.integer(kSection),
            .claimed = code == Reply::kSuccess};
}
