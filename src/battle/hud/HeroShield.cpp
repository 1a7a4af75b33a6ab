#include "battle/hud/HeroShield.h"

#include "ui/Build.h"

namespace {
constexpr int kIconZOrder = 10;
}

void HeroShield::raise(int value, int charges, Sprite* icon, Node* layer, bool outlined) {
    clear();
    value_ = value;
    charges_ = charges;
    if (!icon) return;
    icon_ = ui::add(layer, icon, icon->getPosition(), anchor::kBottomLeft, kIconZOrder);
    Label* counter = ui::number(charges, 12);
    counter_ = ui::add(icon, outlined ? ui::outlined(counter) : counter, {45, 60});
}

bool HeroShield::absorb(bool byBoss) {
    if (value_ == kNoShield || byBoss || charges_ <= 0) return false;
    if (--charges_ == 0) clear();
    if (counter_) counter_->setString(std::to_string(charges_));
    return true;
}

void HeroShield::clear() {
    if (counter_) counter_->removeFromParent();
    if (icon_) icon_->removeFromParent();
    *this = {};
}
