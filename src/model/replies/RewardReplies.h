#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/bag/Reward.h"

class Reply;

// The answers to the claims of daily tasks, the calendar and missions, and their lists.

/// "loaddailytask": a bit for each chest of the day that has been claimed, the first lowest, and each task's progress.
struct DailyTasksReply {
    struct Progress {
        int task = 0;
        int done = 0;

        bool operator==(const Progress&) const = default;
    };

    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    int claimedMask = 0;
    std::vector<Progress> tasks;

    static DailyTasksReply read(const Reply& reply);
};

/// "loaddailyattendance": a bit for each day of the month whose reward was taken, and one for each that came doubled.
/// Bit 31 of the first says that today's has been taken.
struct AttendanceReply {
    /// A success cut before the doubled days reads as a network failure.
    int code = 0;
    unsigned gained = 0;
    unsigned doubled = 0;

    static AttendanceReply read(const Reply& reply);
};

/// "getdailytaskreward": what the chest held.
struct DailyTaskRewardReply {
    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    std::vector<Reward> rewards;

    static DailyTaskRewardReply read(const Reply& reply);
};

/// "getattendancereward": the day's cell, whether its reward came doubled, and what it paid.
struct AttendanceRewardReply {
    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    int cell = 0;
    bool doubled = false;
    std::vector<Reward> rewards;

    static AttendanceRewardReply read(const Reply& reply);
};

/// "loadmission": a record for each mission, which the missions' list reads.
struct MissionListReply {
    /// A success cut before its count, or inside its records, reads as a network failure.
    int code = 0;
    std::vector<std::string> missions;

    static MissionListReply read(const Reply& reply);
};

/// "getmissionreward": the mission that was claimed, and the missions' list after it. A refusal may name no mission.
struct MissionRewardReply {
    int code = 0;
    /// The reply names the mission that it answers.
    bool named = false;
    int64_t missionId = 0;
    /// A success that came whole, with every record of its list.
    bool whole = false;
    std::vector<std::string> missions;

    static MissionRewardReply read(const Reply& reply);
};
