/*
 * Shows a unit's hit points on a bar that hides itself after a pause. One of the build methods
 * must come first, since the others do nothing without a bar. Hiding only detaches the bar, and
 * the next show attaches the same one again.
 */
#include "battle/enemy/HealthBar.h"

#include <algorithm>

#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "ui/Build.h"
#include "ui/sprites/ProgressBar.h"

namespace {

constexpr int kZOrder = 10;
constexpr int kHideActionTag = 2759;
constexpr float kShownSeconds = 1;

}  // namespace

void HealthBar::buildSmall() {
    // Takes an earlier bar off the owner before `bar_` is replaced and can no longer reach it.
    hide();
    bar_ = ui::at(ProgressBar::create(36, 4), {5, 47});
    bar_->setBackgroundSprite(TextureUtils::getSprite("eb_hpbar_bg.png"));
    bar_->setProgressSprite(TextureUtils::getSprite("eb_hpbar.jpg"));
}

void HealthBar::buildLarge(Point position) {
    hide();
    bar_ = ui::at(ProgressBar::create(159, 20), position);
    bar_->setBackgroundSprite(TextureUtils::getSprite("eb_boss_hpbar_bg.png"));
    bar_->setProgressSprite(ui::at(TextureUtils::getSprite("eb_boss_hpbar.png"), {15, 3}));
    bar_->setEdgingSprite(TextureUtils::getSprite("eb_boss_hpbar_edge.png"));
}

void HealthBar::setFraction(float fraction) {
    if (bar_) bar_->update(std::clamp(fraction, 0.0f, 1.0f));
}

void HealthBar::show() {
    if (!bar_) return;
    if (!bar_->getParent()) owner_.addChild(bar_, kZOrder);
    // Restarts the wait: with changes at 0 and 0.8 seconds, the bar hides at 1.8 rather than at 1.
    owner_.stopActionByTag(kHideActionTag);
    owner_.runAction(act::after(kShownSeconds, [this] { hide(); })->setTag(kHideActionTag));
}

void HealthBar::hide() {
    if (bar_) bar_->removeFromParent(false);
}

void HealthBar::discard() {
    if (bar_) bar_->removeFromParent();
}
