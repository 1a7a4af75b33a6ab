/*
 * Turns the badge mask into a list of reminder numbers that msgTimer then steps through; setStatus
 * alone changes neither the label nor the visibility.
 */
#include "app/home/HeroBubble.h"

#include "core/Configs.h"
#include "model/Player.h"
#include "ui/Ui.h"

namespace {

/// The badge bit behind each reminder.
constexpr std::array kMessageBits{2, 9, 1, 7, 8};

std::string messageText(int number) {
    return Configs::getText(formatText("ui_hero_msg%d", number));
}

}  // namespace

bool HeroBubble::init() {
    ui::add(this, ui::nineSlice("ui_scale9_talk.png", {0, 0, 132, 41}, {0, 0, 34, 15}, {135, 40}), {60, 200},
            anchor::kBottomLeft);
    label_ = ui::add(this, ui::label(messageText(0), 12, ui::kBrown), {70, 210}, anchor::kBottomLeft);
    label_->setDimensions({120, 0});
    return true;
}

void HeroBubble::setStatus(int badgeMask) {
    messages_.clear();
    // With a mask of 6, bits 1 and 2 are set, so the list becomes 2, 0.
    for (int number = std::ssize(kMessageBits) - 1; number >= 0; --number) {
        if ((badgeMask >> kMessageBits[number]) & 1) messages_.push_back(number);
    }
}

void HeroBubble::updateVisibility() {
    setVisible(!messages_.empty() &&
               Player::getInstance()->getLevel() > configs()->getSystemConfig("function_gear_level"));
}

void HeroBubble::msgTimer() {
    updateVisibility();
    if (!isVisible()) return;
    // The list may have shrunk since the last turn; it cannot be empty here, because the bubble is
    // visible.
    if (messageIndex_ >= messages_.size()) messageIndex_ = 0;
    label_->setString(messageText(messages_[messageIndex_++]));
}
