#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "engine/scene/Node.h"

/// Where a special chapter stands in its schedule.
struct SpecialTime {
    enum State { kEnded, kWaiting, kInactive, kOpen };

    static SpecialTime of(int chapter);
    /// "01:02:05" while waiting or open, and else empty.
    std::string clock() const;
    /// A sentence on when the chapter opens, to the day, hour or minute.
    std::string announcement() const;

    State state = kEnded;
    /// Until it opens, or while it is open until it closes.
    int seconds = 0;
};

/// A line, centred on its position, that counts down to a special chapter's opening or closing.
class SpecialCountdown : public Node {
public:
    bool init(int chapter, Color waitingColor);
    void setChapter(int chapter);
    void onEnter() override;

    /// Told the state at every refresh.
    std::function<void(SpecialTime::State)> onRefresh;

private:
    void updateSpecialTime();

    int chapter_ = 0;
    Color waitingColor_;
    RefPtr<Label> statusLabel_;
    RefPtr<Label> timeLabel_;
};
