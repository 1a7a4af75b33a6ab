#include "roster/team/TeamLineup.h"

#include "ui/Ui.h"

namespace {

constexpr int kNoRace = -1;
constexpr int kBackgroundZ = -1;
constexpr int kHeroZ = 100;
constexpr Point kHeroAtHome{100, 318};
constexpr Point kHeroPosition{100, 300};
constexpr float kHeroScale = 0.8f;
constexpr float kSoldierScale = 0.4f;
constexpr float kScreenWidth = 320;

constexpr float kStepSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kHeroFadeSeconds = 0.3f;

Point soldierPosition(size_t place) {
    return {13 + 77 * static_cast<float>(place), 18};
}

// A portrait is made of several sprites, and opacity is not passed on to children.
void fadeOutWhole(Node* node, float seconds) {
    node->runAction(act::fadeOut(seconds));
    for (Node* child : node->getChildren()) fadeOutWhole(child, seconds);
}

void fadeInWhole(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
    for (Node* child : node->getChildren()) fadeInWhole(child, seconds);
}

// Only the hero that leaves eases; the soldiers and the hero that comes move evenly.
Action* slideBy(Point offset, bool eased = false) {
    Action* move = act::moveBy(kSlideSeconds, offset);
    return eased ? act::easeExponentialInOut(move) : move;
}

void slideAway(Node* portrait, Point offset, bool eased = false) {
    portrait->runAction(act::sequence(slideBy(offset, eased), act::removeSelf()));
}

void slideIntoPlace(Node* portrait, Point offset) {
    portrait->setPosition(portrait->getPosition() - offset);
    portrait->runAction(slideBy(offset));
}

}  // namespace

bool TeamLineup::init(Node* screen, Node* soldierRow) {
    screen_ = screen;
    soldierRow_ = soldierRow;
    return true;
}

void TeamLineup::enter(Hero* hero) {
    clear();
    if (!hero) return;
    showBackground(hero->getRace());
    addHeroPortrait(hero);
    heroPortrait_->setPosition(kHeroAtHome);
    heroPortrait_->setScale(1);
    heroPortrait_->runAction(
        act::spawn(act::moveTo(kStepSeconds, kHeroPosition), act::scaleTo(kStepSeconds, kHeroScale)));
}

void TeamLineup::leave() {
    if (!heroPortrait_) return;
    heroPortrait_->runAction(act::spawn(act::moveTo(kStepSeconds, kHeroAtHome), act::scaleTo(kStepSeconds, 1)));
}

void TeamLineup::clear() {
    removeHero();
    // Also what was still fading or sliding out.
    for (Node* child : screen_->copyChildren()) {
        if (child->getLocalZOrder() == kBackgroundZ || child->getLocalZOrder() == kHeroZ) child->removeFromParent();
    }
    background_ = nullptr;
    showSoldiers({});
}

void TeamLineup::showBackground(int race) {
    if (race == std::exchange(race_, race)) return;
    Sprite* next =
        ui::add(screen_, ui::sprite(formatText("race_bg_%d.jpg", race)), {0, 480}, anchor::kTopLeft, kBackgroundZ);
    if (background_) {
        background_->runAction(act::sequence(act::fadeOut(0.2f), act::removeSelf()));
        fadeInWhole(next, 0.4f);
    }
    background_ = next;
}

void TeamLineup::addHeroPortrait(const Hero* hero) {
    heroPortrait_ = ui::add(screen_, ui::scaled(hero->getPortrait(), kHeroScale), kHeroPosition, kHeroZ);
}

void TeamLineup::replaceHero(Hero* hero) {
    showBackground(hero->getRace());
    const bool isFading = nextHero_ != nullptr;
    nextHero_ = hero;
    if (isFading) return;
    if (!heroPortrait_) return swapHeroPortrait();
    fadeOutWhole(heroPortrait_, kHeroFadeSeconds);
    scheduleOnce(&TeamLineup::swapHeroPortrait, kHeroFadeSeconds + 0.01f);
}

void TeamLineup::swapHeroPortrait() {
    const RefPtr<Hero> hero = std::exchange(nextHero_, nullptr);
    if (!hero) return;
    if (heroPortrait_) heroPortrait_->removeFromParent();
    addHeroPortrait(hero);
    fadeInWhole(heroPortrait_, kHeroFadeSeconds);
}

void TeamLineup::removeHero() {
    if (heroPortrait_) heroPortrait_->removeFromParent();
    heroPortrait_ = nullptr;
    nextHero_ = nullptr;
    race_ = kNoRace;
}

Node* TeamLineup::addSoldierPortrait(const SoldierModel* soldier) {
    Node* portrait = ui::add(soldierRow_, ui::scaled(soldier->getPortrait(true), kSoldierScale),
                             soldierPosition(soldierPortraits_.size()), anchor::kBottomLeft);
    soldierPortraits_.emplace_back(portrait);
    return portrait;
}

void TeamLineup::showSoldiers(const TeamDraft& team) {
    soldierRow_->removeAllChildren();
    soldierPortraits_.clear();
    for (const auto& soldier : team.soldiers) addSoldierPortrait(soldier);
}

void TeamLineup::addSoldier(const SoldierModel* soldier) {
    fadeInWhole(addSoldierPortrait(soldier), 0.2f);
}

void TeamLineup::removeSoldier(int place) {
    const auto leaving = soldierPortraits_.begin() + place;
    (*leaving)->removeFromParent();
    soldierPortraits_.erase(leaving);
    for (size_t i = 0; i < soldierPortraits_.size(); ++i) {
        soldierPortraits_[i]->stopAllActions();
        soldierPortraits_[i]->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, soldierPosition(i))));
    }
}

int TeamLineup::soldierAt(Point worldPoint) const {
    for (size_t i = 0; i < soldierPortraits_.size(); ++i) {
        if (soldierPortraits_[i]->containsWorldPoint(worldPoint)) return static_cast<int>(i);
    }
    return -1;
}

void TeamLineup::slideTo(const TeamDraft& team, int direction) {
    const Point offset{static_cast<float>(-direction) * kScreenWidth, 0};
    nextHero_ = nullptr;
    if (const RefPtr<Sprite> old = std::exchange(heroPortrait_, nullptr)) slideAway(old, offset, true);
    if (team.hero) {
        showBackground(team.hero->getRace());
        addHeroPortrait(team.hero);
        slideIntoPlace(heroPortrait_, offset);
    }

    for (const auto& old : std::exchange(soldierPortraits_, {})) slideAway(old, offset);
    for (const auto& soldier : team.soldiers) slideIntoPlace(addSoldierPortrait(soldier), offset);
}
