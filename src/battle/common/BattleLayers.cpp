/*
 * Stacks the layers of a battle and hands them out to be filled. init() must come first, as the
 * other methods use the nodes it makes. The pause button and the clock have nodes of their own
 * that clear() leaves alone.
 */
#include "battle/common/BattleLayers.h"

#include "core/Format.h"
#include "ui/Build.h"

bool BattleLayers::init(bool hudAboveTopEffects, Handler onPause) {
    setPosition(ui::designOrigin());
    field_ = ui::add(this, Layer::create());
    effects_ = ui::add(this, Layer::create());
    Layer* lower = ui::add(this, Layer::create());
    Layer* upper = ui::add(this, Layer::create());
    // The layer added later lies above; the flag only chooses which of the two that is.
    hud_ = hudAboveTopEffects ? upper : lower;
    topEffects_ = hudAboveTopEffects ? lower : upper;

    topHud_ = ui::add(this, Layer::create());
    MenuItem* pause = ui::named(ui::menuItem("ub_pause.png", "ub_pause_over.png", std::move(onPause)), "pauseButton");
    ui::add(topHud_, ui::menu(pause), {290, 460});

    clock_ = ui::add(this, ui::group());
    ui::add(clock_, ui::sprite("ub_timer.png"), {16, 466});
    time_ = ui::add(clock_, ui::named(ui::label("00:00", 12.5f), "battleClock"), {33, 465}, anchor::kLeft);
    return true;
}

void BattleLayers::clear() {
    for (Layer* layer : {field_.get(), effects_.get(), topEffects_.get(), hud_.get()}) layer->removeAllChildren();
}

void BattleLayers::setPauseButtonVisible(bool visible) {
    topHud_->setVisible(visible);
}

void BattleLayers::setClockVisible(bool visible) {
    clock_->setVisible(visible);
}

void BattleLayers::showTime(int seconds) {
    // 75 seconds read 01:15, and 6000 read 100:00.
    time_->setString(formatText("%02d:%02d", seconds / 60, seconds % 60));
}
