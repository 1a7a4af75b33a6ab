/*
 * Shows a kind of gear as a pile of fragments, reusing the gear's table row and picture with a
 * mask on top and a suffix after the name.
 */
#include "model/bag/GearFragment.h"

#include "core/Configs.h"
#include "core/TextConfigs.h"
#include "engine/render/Sprite.h"
#include "model/Looks.h"

GearFragment* GearFragment::create(int mid, int amount) {
    return make<GearFragment>(mid, amount);
}

bool GearFragment::init(int mid, int amount) {
    amount_ = amount;
    // Level, id and wearer are 0, so the statistics are the basic values alone.
    return Gear::init(mid, 0, 0, 0);
}

Sprite* GearFragment::getAvatar() const {
    Sprite* avatar = Gear::getAvatar(false);
    looks::addCentered(avatar, looks::boxSizedSprite("gear_fragment_mask.png"), looks::centerOf(avatar, {0, -1}));
    return avatar;
}

Label* GearFragment::getNameLabel(int fontSize, bool /*withLevel*/) const {
    return looks::label(TextConfigs::getGearName(mid_) + Configs::getText("ui_name_fragment"),
                        static_cast<float>(fontSize), looks::itemColor(star_));
}
