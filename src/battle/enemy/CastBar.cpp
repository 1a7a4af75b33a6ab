/*
 * Counts the ticks of a cast and draws them as a bar with two auras. A build method makes the
 * three nodes, begin hangs them on the owner, advance fills the bar, and hide takes them off but
 * keeps them for the next cast. The count runs even if no bar was built.
 */
#include "battle/enemy/CastBar.h"

#include "battle/enemy/FoeEffects.h"
#include "core/TextureUtils.h"
#include "ui/Build.h"
#include "ui/sprites/ProgressBar.h"

namespace {

// The still aura lies behind the figure, and the animated one in front of it.
constexpr int kAuraZOrder = 0;
constexpr int kAnimatedAuraZOrder = 2;
constexpr int kBarZOrder = 3;

}  // namespace

void CastBar::buildSmall(const std::string& aura, const std::string& fill) {
    buildAura(aura, {3, -6}, {4, -6}, anchor::kBottomLeft);
    bar_ = ui::at(ProgressBar::create(36, 8), {5, 41});
    bar_->setBackgroundSprite(TextureUtils::getSprite("eb_hpbar_bg.png"));
    bar_->setProgressSprite(TextureUtils::getSprite(fill));
}

void CastBar::buildLarge(const std::string& aura, Point auraPosition, Point auraAnchor, const std::string& fill,
                         Point barPosition) {
    buildAura(aura, auraPosition, auraPosition, auraAnchor);
    bar_ = ui::at(ProgressBar::create(107.5f, 10), barPosition);
    bar_->setBackgroundSprite(TextureUtils::getSprite("eb_boss_castbar_bg.png"));
    bar_->setProgressSprite(ui::at(TextureUtils::getSprite(fill), {10, 3}));
}

void CastBar::buildAura(const std::string& name, Point still, Point animated, Point anchor) {
    // Old nodes must come off the owner before the pointers are replaced; afterwards nothing here
    // could reach them.
    hide();
    aura_ = ui::at(TextureUtils::getSprite(name + ".png"), still, anchor);
    animatedAura_ = ui::at(foe_effects::looping(name), animated, anchor);
}

void CastBar::begin() {
    progress_ = 0;
    if (!bar_) return;
    bar_->update(0);
    if (isShown()) return;
    owner_.addChild(aura_, kAuraZOrder);
    owner_.addChild(animatedAura_, kAnimatedAuraZOrder);
    owner_.addChild(bar_, kBarZOrder);
}

bool CastBar::advance(float target) {
    const auto progress = static_cast<float>(progress_);
    // Tested before the count goes up: with a target of 3, three calls draw 0, 1/3 and 2/3 and
    // return false, and the fourth returns true. A target of 0 returns here, ahead of the
    // division.
    if (progress >= target) return true;
    if (bar_) bar_->update(progress / target);
    ++progress_;
    return false;
}

void CastBar::hide() {
    if (!isShown()) return;
    // Without clean-up, so that the aura moves again at the next cast.
    aura_->removeFromParent(false);
    animatedAura_->removeFromParent(false);
    bar_->removeFromParent(false);
}

void CastBar::discard() {
    for (Node* node : std::initializer_list<Node*>{aura_, animatedAura_, bar_}) {
        if (node) node->removeFromParent();
    }
}

bool CastBar::isShown() const {
    // The bar's parent answers for all three nodes, as they are added and removed together.
    return bar_ && bar_->getParent();
}
