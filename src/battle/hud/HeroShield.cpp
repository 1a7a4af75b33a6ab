/*
 * Counts down the charges of one shield and keeps its icon in step; raising a new one and spending
 * the last charge both go through `clear`.
 */
#include "battle/hud/HeroShield.h"

#include "ui/Build.h"

namespace {
constexpr int kIconZOrder = 10;
}

void HeroShield::raise(int value, int charges, Sprite* icon, Node* layer) {
    clear();
    value_ = value;
    charges_ = charges;
    if (!icon) return;
    icon_ = ui::add(layer, icon, icon->getPosition(), anchor::kBottomLeft, kIconZOrder);
    counter_ = ui::add(icon, ui::number(charges, 12), {45, 60});
}

bool HeroShield::absorb(bool byBoss) {
    if (value_ == kNoShield || byBoss || charges_ <= 0) return false;
    // The last charge resets the counter too, so the null check below skips the text.
    if (--charges_ == 0) clear();
    if (counter_) counter_->setString(std::to_string(charges_));
    return true;
}

void HeroShield::clear() {
    if (counter_) counter_->removeFromParent();
    if (icon_) icon_->removeFromParent();
    *this = {};
}
