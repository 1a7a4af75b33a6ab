/*
 * Draws mana as three bars that fill from the bottom, one after another, with a spinning shine
 * behind each full one. `init` must run before `setMana`, since it creates the nodes and sets the
 * cap that the shares are divided by. `setMana` compares the old and the new value for each
 * segment, so `showFull` runs just for those that cross their threshold.
 */
#include "battle/hud/ManaBar.h"

#include <algorithm>

#include "battle/common/Feedback.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "ui/Build.h"

namespace {

constexpr int kUsualCap = 180;
constexpr Point kFramePlace{25, 0};
constexpr std::array kBarX{26.6f, 41.5f, 56.0f};
constexpr std::array kShineX{30.35f, 45.25f, 59.75f};
constexpr float kFullBar = 99.9f;

enum ZOrder { kShine, kBack, kBar, kFront, kFlash };

Sprite* filledFlash() {
    Sprite* flash = ui::sprite("ub_herompbar_full.png");
    flash->runAction(
        act::sequence(act::delay(0.3f), act::spawn(act::scaleTo(1.5f, 1.5f), act::fadeOut(1.5f)), act::removeSelf()));
    return flash;
}

Sprite* spentFlash() {
    Sprite* flash = Sprite::create();
    flash->runAction(act::sequence(act::animate(Utils::createAnimation("ub_herompbar_using")), act::fadeOut(0.1f),
                                   act::removeSelf()));
    return flash;
}

}  // namespace

bool ManaBar::init(int cap) {
    // A cap below 3 would give segments of size zero; 180 gives 60 to each.
    cap_ = cap >= kSegments ? cap : kUsualCap;
    ui::add(this, ui::sprite("ub_herompbar_back.png"), kFramePlace, anchor::kBottomLeft, kBack);
    ui::add(this, ui::sprite("ub_herompbar_front.png"), kFramePlace, anchor::kBottomLeft, kFront);
    for (size_t i = 0; i < segments_.size(); ++i) {
        ProgressTimer* bar = ProgressTimer::createBar(ui::sprite("ub_herompbar.png"), anchor::kBottom, {0, 1});
        segments_[i].bar = ui::add(this, bar, {kBarX[i], 1.4}, anchor::kBottomLeft, kBar);
        Sprite* shine = ui::hidden(ui::sprite("ub_herompbar_full_shine.png"));
        segments_[i].shine = ui::add(this, shine, {kShineX[i], 10}, kShine);
        shine->runAction(feedback::spin());
    }
    return true;
}

Point ManaBar::getInlet() const {
    // With all 3 segments full the index is held at 2, the last bar.
    return {kBarX[static_cast<size_t>(std::min(getFullSegments(), kSegments - 1))] + 6, 10};
}

void ManaBar::setMana(int mana) {
    const int old = std::exchange(mana_, std::clamp(mana, 0, cap_));
    // Each segment is worth 100: 90 mana of 180 gives 150, so the bars run to 99.9, 50 and 0.
    const float filled = static_cast<float>(mana_) / static_cast<float>(cap_) * kSegments * 100;
    for (int i = 0; i < kSegments; ++i) {
        Segment& segment = segments_[static_cast<size_t>(i)];
        segment.bar->stopAllActions();
        segment.bar->runAction(act::progressTo(0.2f, std::clamp(filled - 100 * static_cast<float>(i), 0.0f, kFullBar)));
        const bool full = mana_ >= getThreshold(i + 1);
        if (full != (old >= getThreshold(i + 1))) showFull(segment, full);
    }
}

void ManaBar::showFull(Segment& segment, bool full) {
    segment.shine->setVisible(full);
    // The reference is weak because a flash removes itself; one still playing gives way to the new
    // one.
    if (segment.flash) segment.flash->removeFromParent();
    segment.flash = ui::add(this, full ? filledFlash() : spentFlash(), segment.shine->getPosition(), kFlash);
}
