/*
 * Works out where a special chapter stands in its schedule and shows it as a status text beside a
 * clock. SpecialTime is a snapshot computed from the configuration. SpecialCountdown takes a new
 * one every second, so nothing is counted down locally, and passes the state on to onRefresh.
 */
#include "campaign/SpecialCountdown.h"

#include <array>

#include "ui/Ui.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr float kFontSize = 10;
constexpr float kGap = 3;
constexpr Color kClosedColor{255, 0, 0};
constexpr Color kOpenColor{85, 255, 45};

/// By state.
constexpr std::array kStatusKeys{"ui_dungeon_special_stage_end", "ui_dungeon_special_stage_start_time",
                                 "ui_dungeon_special_stage_inactive", "ui_dungeon_special_stage_end_time"};

}  // namespace

SpecialTime SpecialTime::of(int chapter) {
    const int untilOpen = configs()->getTimeLeftForSpecialStage(chapter);
    // The ended marker is ruled out before the value is read as seconds. A value that is neither
    // the marker nor positive means that the opening has passed, and the closing time decides.
    if (untilOpen == Configs::kSpecialStageEnded) return {kEnded};
    if (untilOpen > 0) return {kWaiting, untilOpen};
    const int untilClosed = configs()->getTimeRemainingForSpecialStage(chapter);
    if (untilClosed >= 0) return {kOpen, untilClosed};
    return {untilClosed == Configs::kSpecialStageClosed ? kInactive : kEnded};
}

std::string SpecialTime::clock() const {
    if (state != kWaiting && state != kOpen) return {};
    // Hours do not wrap at a day: 90061 seconds give "25:01:01".
    return formatText("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string SpecialTime::announcement() const {
    if (state == kEnded) return Configs::getText(kStatusKeys[kEnded]);
    if (state != kWaiting) return Configs::getText("ui_dungeon_special_stage_open");
    if (seconds >= kDay) return Configs::getText("ui_dungeon_start_day", seconds / kDay);
    if (seconds >= kHour) return Configs::getText("ui_dungeon_start_hour", seconds / kHour);
    // Minutes round up, so 61 seconds read as 2 and the last second as 1, never 0. Days and hours
    // above round down.
    return Configs::getText("ui_dungeon_start_min", (seconds + kMinute - 1) / kMinute);
}

bool SpecialCountdown::init(int chapter, Color waitingColor) {
    chapter_ = chapter;
    waitingColor_ = waitingColor;
    statusLabel_ = ui::add(this, ui::label("", kFontSize), {}, anchor::kRight);
    timeLabel_ = ui::add(this, ui::label("", kFontSize), {}, anchor::kLeft);
    return true;
}

void SpecialCountdown::setChapter(int chapter) {
    chapter_ = chapter;
    updateSpecialTime();
}

void SpecialCountdown::onEnter() {
    Node::onEnter();
    // Fills the labels at once, as the schedule first fires after a second.
    updateSpecialTime();
    schedule(&SpecialCountdown::updateSpecialTime, 1.0f);
}

void SpecialCountdown::updateSpecialTime() {
    const SpecialTime time = SpecialTime::of(chapter_);
    const Color closedColor = time.state == SpecialTime::kWaiting ? waitingColor_ : kClosedColor;
    // The state is the index, so the keys must keep the order of the State enum.
    statusLabel_->setString(Configs::getText(kStatusKeys[time.state]));
    statusLabel_->setColor(time.state == SpecialTime::kOpen ? kOpenColor : closedColor);
    timeLabel_->setString(time.clock());

    // The labels meet at the seam, which is shifted to centre the pair. With widths 60 and 40 the
    // seam is at 10, and with the gap of 3 the line runs from -51.5 to 51.5.
    const float seam = (statusLabel_->getWidth() - timeLabel_->getWidth()) / 2;
    statusLabel_->setPositionX(seam - kGap / 2);
    timeLabel_->setPositionX(seam + kGap / 2);
    if (onRefresh) onRefresh(time.state);
}
