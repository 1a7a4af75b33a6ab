/*
 * Draws a unit's avatar and puts an endlessly animated glow on it while it is selected. Both
 * `show` and `onSelect` leave the glow to `updateGlow`, which derives it from `selected_`.
 */
#include "roster/cells/UnitPageItem.h"

#include "core/Utils.h"
#include "model/Looks.h"
#include "ui/Ui.h"

namespace {
constexpr int kGlowTag = 11;
constexpr float kGlowScale = 1.25f;
constexpr float kPressedScale = 0.9f;
}  // namespace

UnitPageItem* UnitPageItem::create(UnitModel* unit) {
    return make<UnitPageItem>(unit);
}

void UnitPageItem::show() {
    removeAllChildren();
    Sprite* avatar = ui::add(this, unit_->getAvatar(true), {0, 0}, anchor::kBottomLeft);
    if (unit_->getIsActive()) ui::add(avatar, ui::sprite("ua_icon_active.png"), {45, 45});
    updateGlow();
}

bool UnitPageItem::onSelect(Touch* touch) {
    // A tap on the chosen avatar changes nothing and returns false. To deselect it, call this with
    // a null touch.
    if (touch && selected_) return false;
    selected_ = !selected_;
    updateGlow();
    return true;
}

void UnitPageItem::onTouchBegan() {
    if (!disabled_) setScale(kPressedScale);
}

void UnitPageItem::updateGlow() {
    // The old glow goes first, so there is at most one.
    removeChildByTag(kGlowTag);
    if (!selected_) return;
    looks::loadSheet("anim_heroskill_available.plist");
    Sprite* glow = ui::add(this, ui::scaled(Sprite::create(), kGlowScale), {27, 28}, -1, kGlowTag);
    glow->runAction(act::repeatForever(act::animate(Utils::createAnimation("anim_heroskill_available"))));
}
