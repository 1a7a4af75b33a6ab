#include "battle/hud/HeroPanel.h"

#include <algorithm>

#include "battle/common/Feedback.h"
#include "core/TextureUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "model/units/Hero.h"
#include "tutorial/Guide.h"
#include "ui/Build.h"

namespace {

constexpr Point kRingCentre{45.5, 28};
/// The ring is open at the bottom, where the mana bar is: full, it is two thirds of a circle.
constexpr float kFullRing = 66.6f;
constexpr float kRingStart = -120;
constexpr float kRingSeconds = 0.5f;
constexpr int kShakeTag = 10;

ProgressTimer* addRing(Node* panel, const char* image) {
    ProgressTimer* ring = ui::add(panel, ProgressTimer::create(ui::sprite(image)), kRingCentre);
    ring->setRotation(kRingStart);
    ring->setPercentage(kFullRing);
    return ring;
}

}  // namespace

bool HeroPanel::init(Hero* hero, const char* trailImage, bool blinksWhenLow) {
    if (!hero) return true;
    hero_ = hero;
    blinksWhenLow_ = blinksWhenLow;
    hp_ = hero->getHp();
    hero->setCurHp(hp_);

    avatar_ = ui::add(this, hero->getBattleAvatar(), {45, 6.5}, anchor::kBottom);
    ui::add(this, ui::sprite("ub_herohp_bar_bg.png"), {0, 0}, anchor::kBottomLeft);
    trail_ = addRing(this, trailImage);
    ring_ = addRing(this, "ub_herohpbar.png");
    mark_ = ui::add(this, ui::sprite("ub_herohpbar_mark.png"), kRingCentre);
    return true;
}

int HeroPanel::getFullHp() const {
    return hero_ ? hero_->getHp() : 0;
}

bool HeroPanel::hasFallen() const {
    return !hero_ || hero_->getCurHp() < 1;
}

Guard HeroPanel::getGuard() const {
    if (!hero_) return {};
    return {.defence = static_cast<float>(hero_->getFinalDef()) * defenceFactor_,
            .magicDefence = static_cast<float>(hero_->getFinalMagicDef()) * defenceFactor_,
            .dodge = hero_->getDodge(),
            .antiCrit = hero_->getAntiCrit(),
            .hp = hp_,
            .fullHp = hero_->getHp()};
}

void HeroPanel::refresh() {
    if (!hero_) return;
    const int full = hero_->getHp();
    // Nobody loses the tutorial.
    hp_ = std::clamp(hp_, guide::guiding ? full / 10 : 0, std::max(full, 0));
    hero_->setCurHp(hp_);
    // A hero without hit points shows an empty ring.
    showRing(full > 0 ? static_cast<float>(hp_) / static_cast<float>(full) * kFullRing : 0);
}

// A gain fills the ring slowly. A loss cuts it at once, and the trail catches up.
void HeroPanel::showRing(float percent) {
    // A fill still running would put back what a later loss took.
    ring_->stopAllActions();
    ring_->setOpacity(255);
    if (percent > ring_->getPercentage()) {
        ring_->runAction(act::progressTo(kRingSeconds, percent));
    } else {
        ring_->setPercentage(percent);
    }
    mark_->setRotation(percent / 100 * 360 + 2 * kRingStart);
    trail_->stopAllActions();
    trail_->runAction(act::progressTo(kRingSeconds, percent));
    if (blinksWhenLow_ && percent < kFullRing / 2) {
        ring_->runAction(act::repeatForever(act::sequence(act::fadeIn(0.1f), act::fadeOut(0.1f))));
    }
}

void HeroPanel::shakeAvatar() {
    if (avatar_ && !avatar_->getActionByTag(kShakeTag)) avatar_->runAction(feedback::shake()->setTag(kShakeTag));
}

void HeroPanel::setPoisoned(bool poisoned) {
    // The ring draws as a skeleton does, with its own transform.
    constexpr bool kSkeletalVariant = true;
    poisoned ? TextureUtils::red2Green(ring_, kSkeletalVariant)
             : TextureUtils::disableGrayscale(ring_, kSkeletalVariant);
}
