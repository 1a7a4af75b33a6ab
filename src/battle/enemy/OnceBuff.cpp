/*
 * Holds percentage bonuses for attack and critical rate, together with one icon on the owner.
 * Setting one kind leaves the other bonus standing but replaces the icon; clearing drops
 * everything. A bonus of 20 raises 50 to 60.
 */
#include "battle/enemy/OnceBuff.h"

#include "battle/enemy/FoeRules.h"
#include "ui/Build.h"

namespace {

constexpr int kIconTag = 2;

}  // namespace

void OnceBuff::set(Node& owner, Sprite* icon, int kind, int percent) {
    // Returns before the icon is touched, so the present one stays.
    if (kind < 0) return;
    removeIcon();
    icon_ = ui::add(&owner, icon, {23.5f, 2}, anchor::kCenter, 0, kIconTag);
    if (kind == kAttack) attackBonus_ = percent;
    if (kind == kCrit) critBonus_ = percent;
}

void OnceBuff::clear() {
    removeIcon();
    attackBonus_ = critBonus_ = 0;
}

int OnceBuff::raiseAttack(int damage) const {
    return foe_rules::raisedBy(damage, attackBonus_);
}

int OnceBuff::raiseCrit(int crit) const {
    return foe_rules::raisedBy(crit, critBonus_);
}

void OnceBuff::removeIcon() {
    if (icon_) icon_->removeFromParent();
    icon_.reset();
}
