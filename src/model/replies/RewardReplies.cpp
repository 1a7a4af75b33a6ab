/*
 * Reads the replies about daily tasks, the calendar and missions. Where a list is required,
 * `wholeListCode` folds its completeness into the code, given the count's position and the fewest
 * fields per record. The records that came are still handed over, so a caller must look at the
 * code before relying on them. A mission claim keeps its code and its list's completeness apart.
 */
#include "model/replies/RewardReplies.h"

#include "core/Reply.h"
#include "model/replies/ListReply.h"

namespace {

enum DailyTasksField { kClaimedMask = 1, kTaskCount };
enum TaskField { kTask, kDone, kTaskFields };
enum CalendarField { kGained = 1, kDoubledDays };
enum DailyTaskField { kChestCount = 1 };
enum AttendanceField { kCell = 1, kDoubled, kPaidCount };
enum MissionListField { kMissionCount = 1 };
enum MissionClaimField { kClaimedMission = 1, kListAfterClaim };
/// "id,type,subType,record,accomplished".
constexpr int kMissionFields = 5;

std::vector<Reward> rewardsOf(const Reply& reply, int countField) {
    std::vector<Reward> rewards;
    for (const std::string& text : reply.list(countField)) rewards.push_back(Reward::parse(text));
    return rewards;
}

}  // namespace

DailyTasksReply DailyTasksReply::read(const Reply& reply) {
    DailyTasksReply list{.code = wholeListCode(reply, kTaskCount, kTaskFields),
                         .claimedMask = reply.integer(kClaimedMask)};
    // The count is at 2 and the tasks follow from 3, each as "task,done".
    for (const std::string& text : reply.list(kTaskCount)) {
        const Record task(text);
        list.tasks.push_back({task.integer(kTask), task.integer(kDone)});
    }
    return list;
}

// The masks are unsigned: the bit of today stands where a signed number would turn negative.
AttendanceReply AttendanceReply::read(const Reply& reply) {
    // The masks are read as long integers and then narrowed, since bit 31 alone is 2147483648, one
    // more than a 32-bit int can hold.
    return {.code = reply.code(kDoubledDays + 1),
            .gained = static_cast<unsigned>(reply.longInteger(kGained)),
            .doubled = static_cast<unsigned>(reply.longInteger(kDoubledDays))};
}

DailyTaskRewardReply DailyTaskRewardReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kChestCount, kRewardFields), .rewards = rewardsOf(reply, kChestCount)};
}

// The doubling is a flag that has been written both as a number and as "true".
AttendanceRewardReply AttendanceRewardReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kPaidCount, kRewardFields),
            .cell = reply.integer(kCell),
            .doubled = reply.text(kDoubled) == "true" || reply.integer(kDoubled) != 0,
            .rewards = rewardsOf(reply, kPaidCount)};
}

MissionListReply MissionListReply::read(const Reply& reply) {
    return {.code = wholeListCode(reply, kMissionCount, kMissionFields), .missions = reply.list(kMissionCount)};
}

MissionRewardReply MissionRewardReply::read(const Reply& reply) {
    // No minimum length is asked for, so a success whose list was cut keeps its code. `named` and
    // `whole` tell how much of the reply can be used; `whole` is false for a refusal as well.
    return {.code = reply.code(),
            .named = reply.has(kClaimedMission),
            .missionId = reply.longInteger(kClaimedMission),
            .whole = wholeListCode(reply, kListAfterClaim, kMissionFields) == Reply::kSuccess,
            .missions = reply.list(kListAfterClaim)};
}
