#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Dictionary;
}

/// When a special chapter is open: between two dates, on some days, in ranges of local hours.
class OpeningHours {
public:
    /// From the chapter's first stage row. Without a row or without hours, the chapter has ended.
    explicit OpeningHours(const engine::Dictionary* row);

    bool hasEnded(int64_t now) const { return ranges_.empty() || now > endTime_; }
    /// 0 while open. Only for a chapter that has not ended.
    int secondsUntilOpen(int64_t now) const;
    /// 0 while closed.
    int secondsUntilClosed(int64_t now) const;

private:
    /// Seconds since midnight; the end is not included.
    struct Range {
        int start;
        int end;
    };

    /// 0 on an open day. A chapter that goes by weekdays looks no further than tomorrow.
    int daysToWait(int64_t now) const;
    /// The range that `now` lies in, or else the next one of its day.
    const Range* currentOrNextRange(int64_t now) const;

    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int closedDays_ = 0;  // Between two open days; 0 goes by weekdays.
    std::vector<int> weekdays_;
    std::vector<Range> ranges_;
};
