// What demons and bosses do to the hero, and the numbers that show what happens to them.

#include "battle/BattleScene.h"
#include "battle/board/Matrix.h"
#include "battle/common/Feedback.h"
#include "battle/enemy/Boss.h"
#include "battle/enemy/BossSkill.h"
#include "battle/enemy/Enemy.h"
#include "battle/hud/HeroPanel.h"
#include "core/Utils.h"
#include "model/units/UnitLooks.h"
#include "ui/Ui.h"

namespace {

/// From a unit's place in the formation to where its projectiles start.
constexpr Point kMuzzleOffset{35, 285};
constexpr float kProjectileScale = 2;
// The demon type whose projectile flies at twice the usual speed.
constexpr int kSniperDemon = 914;
constexpr int kGoldMineChapter = 1;

// The values that callers pass as `mode` to `healingHero`; another value heals nothing.
enum HealMode { kHealPercent = 0, kHealPoints = 1 };
enum NumberStyle { kPlainHit = 0, kCriticalHit = 1 };
enum RingColor { kRingRed = 0, kRingGreen = 1 };

/// Flies from the hero to the boss, dwindling on the last quarter of its way.
Action* drain(float seconds, Point boss) {
    // Both parts run side by side and end together: on a flight of 2 seconds the sprite keeps its
    // size for 1.5 and shrinks to 0.2 in the last 0.5.
    return act::spawn(act::moveTo(seconds, boss),
                      act::sequence(act::delay(seconds * 0.75f), act::scaleTo(seconds * 0.25f, 0.2f)));
}

}  // namespace

// The blow is settled by `takeStrike` first; `showBlow` then gets the finished result together
// with the picture to show for it.
void BattleScene::handleDemonAttack(Demon* demon) {
    if (!demon) return;
    const Blow blow = takeStrike({.damage = demon->getAttack(),
                                  .type = demon->getAType(),
                                  .crit = demon->getFinalCrit(),
                                  .hit = demon->getHit()},
                                 demon->isBoss());
    // The artwork goes by type and art grade: type 12 at grade 3 looks up "soldier12_l3_f_e".
    Animation* projectile =
        Utils::createAnimation(formatText("soldier%d_l%d_f_e", demon->getType(), looks::artGrade(demon->getStar())));
    const float speed = feedback::Flight::kSpeed * (demon->getType() == kSniperDemon ? 2.0f : 1.0f);
    showBlow(blow, projectile, demon->getPosition() + kMuzzleOffset, kProjectileScale, speed);
}

// A skill aimed at the boss's own side plays on the enemy field, and the others on the player's
// board. A null boss, a boss without a skill or a missing enemy field makes this do nothing.
void BattleScene::handleBossSkill(Boss* boss) {
    BossSkill* skill = boss ? boss->getSkill() : nullptr;
    if (!skill || !enemy_) return;
    skill->play(skill->getTargetType() == BossSkill::kOwnSide ? static_cast<Ref*>(enemy_.get()) : matrix_.get());
}

void BattleScene::handleBossSkillAttack(int bossUid, int damage, int damageType, bool lifeSteal, int stealPercent) {
    if (!enemy_) return;
    // The hero's guard goes into the sum, so `dealt` can differ from the `damage` passed in.
    const float dealt = skillDamage(damage, damageType, heroPanel_->getGuard());
    // Taken before the hero loses anything, since the share is of the hit points held until now:
    // 250 points at 30 percent give 75. A negative count is treated as 0, so the boss cannot be
    // healed by a negative amount.
    const int stolen = std::max(heroPanel_->getHp(), 0) * stealPercent / 100;
    heroPanel_->lose(dealt);

    // Without artwork for this boss the hit is shown as a slash, and a theft heals at once because
    // there is no flight to wait for.
    if (Animation* projectile = Utils::createAnimation(formatText("soldier%d_l1_f_s_e", bossUid))) {
        const Point boss = enemy_->getBossPos() + kMuzzleOffset;
        const auto flight = feedback::Flight::toHero(boss, *projectile);
        Sprite* sprite = ui::scaled(feedback::looping(projectile), kProjectileScale);
        // A theft starts at the hero and travels back to the boss; a plain hit starts at the boss.
        ui::add(getEffectLayer(), sprite, lifeSteal ? flight.target : boss)->setRotation(flight.angle);
        if (lifeSteal) {
            // The boss is healed when the drain reaches it, not when the hero is struck.
            sprite->runAction(act::sequence(drain(flight.seconds, boss),
                                            act::call([this, stolen] { enemy_->healBoss(stolen); }),
                                            act::removeSelf()));
            shake();
        } else {
            sprite->runAction(act::sequence(act::moveTo(flight.seconds, flight.target), landing()));
        }
    } else {
        slash();
        if (lifeSteal) enemy_->healBoss(stolen);
    }
    // The number shown drops the fraction that the panel was given: 12.9 is shown as 12.
    dropHeroHp(static_cast<int>(dealt), false, 0);
}

// In percent mode the result is cut to a whole number but never left at 0: 10 percent of 350 heals
// 35, and 1 percent of 80, which is 0.8, still heals 1. The points mode has no such minimum.
void BattleScene::healingHero(int mode, float value) {
    int amount = mode == kHealPoints ? static_cast<int>(value) : 0;
    if (mode == kHealPercent) {
        amount = static_cast<int>(static_cast<float>(heroPanel_->getFullHp()) * value / 100);
        if (amount == 0) amount = 1;
    }
    heal(amount);
}

void BattleScene::changeHpbarColor(int mode) {
    // Green stands for poisoned and red for the normal state; another mode leaves the bar as it
    // is.
    if (mode == kRingRed || mode == kRingGreen) heroPanel_->setPoisoned(mode == kRingGreen);
}

// Only draws the number and changes no hit points. A style other than the two known ones draws
// nothing.
void BattleScene::dropDemonHp(Point position, int amount, int style) {
    const Point start = position + Point{20, 41};
    if (style == kPlainHit) addTopEffectNode(feedback::hitNumber(start, amount));
    if (style == kCriticalHit) addTopEffectNode(feedback::criticalNumber(start, amount));
}

void BattleScene::healDemonHp(Point position, int amount) {
    addTopEffectNode(feedback::healingNumber(position + Point{20, 20}, amount));
}

// Shows a coin for each demon that falls in the gold mine, which is chapter 1 of the special
// dungeon. It is display only: no gold is credited here.
void BattleScene::onDemonDie(Demon* demon) {
    if (!demon || !enemy_ || dungeonType_ != kDungeonSpecial || chapter_ != kGoldMineChapter) return;
    // The demon's position counts from the enemy field, so the field's own position is added to
    // reach the effect layer.
    const Point place = enemy_->getPosition() + demon->getPosition() + Point{25, -41};
    Sprite* coin = ui::sprite(demon->isBoss() ? "eb_coin_large.png" : "eb_coin.png");
    // Each bounce is about half as high and half as long as the one before: 50, 25, 12 and 6 units
    // in 0.75 seconds. With the rest and the fade the coin is gone after 1.35 seconds.
    ui::add(getEffectLayer(), coin, place, anchor::kBottom)
        ->runAction(act::sequence(act::jumpBy(0.4f, {}, 50, 1), act::jumpBy(0.2f, {}, 25, 1),
                                  act::jumpBy(0.1f, {}, 12, 1), act::jumpBy(0.05f, {}, 6, 1), act::delay(0.5f),
                                  act::fadeOut(0.1f), act::removeSelf()));
}
