#include "battle/hud/RewardDrops.h"

#include <algorithm>

#include "core/AudioUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "model/bag/Gear.h"
#include "model/bag/GearFragment.h"
#include "ui/Build.h"

namespace {

constexpr float kSmall = 0.3f;
constexpr Point kUnitsPlace{170, 430};
constexpr Point kGoodsPlace{110, 430};

/// Null for a soul that the tables do not know, and for a kind that has no picture: such a reward drops nothing. A gear
/// or a fragment is drawn from its id alone, known to the tables or not.
Sprite* iconOf(const struct_gain& gain) {
    const Reward reward = gain.reward();
    switch (reward.kind) {
        case kItemGear: return Gear::create(gain.mid, 0, 0, 0)->getAvatar(false);
        case kItemGearFragment: {
            const GearFragment* fragment = GearFragment::create(gain.mid, gain.amount);
            return fragment ? fragment->getAvatar() : nullptr;
        }
        default: return reward.findIcon();
    }
}

}  // namespace

RewardDrops::RewardDrops(std::vector<struct_gain> gains, int demonCount) : gains_(std::move(gains)) {
    for (int i = 0; i < std::ssize(gains_); ++i) ordinals_.push_back(demonCount > 0 ? Random::modulo(demonCount) : i);
    std::sort(ordinals_.begin(), ordinals_.end());
}

void RewardDrops::onDefeat(Point place, Node* layer) {
    const int earlierDefeats = defeats_++;
    if (next_ >= gains_.size() || earlierDefeats < ordinals_[next_]) return;
    const struct_gain& gain = gains_[next_];
    Sprite* icon = iconOf(gain);
    if (!icon) return;
    ++next_;

    AudioUtils::playDropGainEffect();
    const Point landing{std::clamp(place.x + 50 * (Random::unit() - 1), 100.0f, 320.0f), place.y - 30 * Random::unit()};
    const bool isUnit = gain.kind == kItemHero || gain.kind == kItemSoldier;
    ui::add(layer, ui::named(ui::scaled(icon, kSmall), "drop"), place)
        ->runAction(
            act::sequence(act::spawn(act::jumpTo(0.3f, landing, 20, 1), act::scaleTo(0.3f, 1)), act::delay(0.5f),
                          act::spawn(act::moveTo(0.3f, isUnit ? kUnitsPlace : kGoodsPlace), act::scaleTo(0, kSmall)),
                          act::removeSelf()));
}
